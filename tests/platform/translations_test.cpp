#include "translations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::ChooseLanguage;
using platform::Fill;

// The interface languages in the user's order, as the system gives them: the first that is English
// or shipped wins; a language stands for its countries, but Simplified Chinese not for Traditional.
TEST(Translations, TheFirstPreferredLanguageThatIsEnglishOrShippedWins)
{
    const struct {
        std::vector<std::string> preferred;
        std::string chosen;
    } cases[] = {
        {{"fr", "de"}, "fr"},
        {{"eo", "de-DE"}, "de"},
        {{"en", "de"}, ""},
        {{"en-GB", "fr"}, ""},
        {{"pt-PT"}, "pt_BR"},
        {{"pt-BR"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-TW", "ja"}, "ja"},
        {{"zh-Hant-HK"}, ""},
        {{"C", "de"}, ""},
        {{"eo", "tlh"}, ""},
        {{}, ""},
    };
    for (const auto& [preferred, chosen] : cases) {
        std::string said;
        for (const std::string& name : preferred)
            said += name + " ";
        EXPECT_EQ(ChooseLanguage(preferred), chosen) << said;
    }
}

TEST(Translations, FillPutsEachArgumentInItsPlaceOnce)
{
    EXPECT_EQ(Fill("%1 of %2", {"3", "8"}), "3 of 8");
    EXPECT_EQ(Fill("%2, %1", {"a", "b"}), "b, a");
    EXPECT_EQ(Fill("%1 and %1", {"x"}), "x and x");
    // An argument's own marks stay as they are; marks without an argument and lone signs too.
    EXPECT_EQ(Fill("%1: %2", {"%2", "50 %"}), "%2: 50 %");
    EXPECT_EQ(Fill("%3 at 100%", {"a"}), "%3 at 100%");
    EXPECT_EQ(Fill("", {"a"}), "");
}
