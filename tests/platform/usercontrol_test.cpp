/*
 * Tests a user control's life cycle, property saving, sizing, user mode and focus through Probe, a
 * subclass that records each event it receives in a log owned by the caller. Each test places a
 * Probe on a Form host and checks the log and state after Create, Show, hide, property changes, a
 * resize or simulated input. Create with no property bag leads to InitProperties, and with a bag
 * read from text it leads to ReadProperties. The focus test needs a real window, so it waits for
 * the window to become active and for each focus event before going on.
 */
#include "errors.h"
#include "form.h"
#include "picturebox.h"
#include "usercontrol.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A user control that keeps its size at 40 x 20 and logs its life cycle.
class Probe : public UserControl {
public:
    // The log is held by reference, so the caller's vector must outlive the probe; store_ is a
    // borderless picture box placed far beyond the probe's own width and height.
    Probe(Container& host, const Design& design, std::vector<std::string>& log)
        : UserControl(host, design), log_(log), store_(*this, Design{"picStore", 3240, 2640, platform::Twips(49), platform::Twips(19), 0, ""}, 0, platform::BorderNone)
    {
        // Focus given to the control goes on to store_, so the handlers below log focus and keys
        // for the control as a whole.
        setFocusChild(store_);
        store_.GotFocus = [this] { log_.push_back("GotFocus"); };
        store_.LostFocus = [this] { log_.push_back("LostFocus"); };
        store_.KeyDown = [this](int code, int) { log_.push_back("Key " + std::to_string(code)); };
    }
    void setSize(int size)
    {
        size_ = size;
        // The host is told of each change; the first test checks that the form records the
        // control's name and the property.
        PropertyChanged("Size");
    }
    int size() const { return size_; }
    bool userMode() const { return AmbientUserMode(); }

protected:
    void UserControl_Initialize() override { log_.push_back("Initialize"); }
    void UserControl_InitProperties() override { log_.push_back("InitProperties"); }
    void UserControl_ReadProperties(const PropertyBag& bag) override
    {
        // A bag without Size gives 4, the same default WriteProperties is given, so a size of 4 is
        // not written and still reads back as 4.
        size_ = bag.ReadProperty("Size", 4);
        log_.push_back("ReadProperties");
    }
    void UserControl_WriteProperties(PropertyBag& bag) override { bag.WriteProperty("Size", size_, 4); }
    // Whatever size the host sets, the control sets it back to 40 pixels wide and 300 twips high,
    // converted to the container's scale; the resize test reads these back as 40 and 20.
    void UserControl_Resize() override
    {
        log_.push_back("Resize");
        setWidth(ScaleX(40, ScaleMode::Pixels, ScaleMode::Container));
        setHeight(ScaleY(300, ScaleMode::Twips, ScaleMode::Container));
    }
    void UserControl_Show() override { log_.push_back("Show"); }
    void UserControl_Hide() override { log_.push_back("Hide"); }

private:
    std::vector<std::string>& log_;
    PictureBox store_;
    int size_ = 0;
};

TEST(UserControlLife, InitialiseThenInitOrReadPropertiesThenShow)
{
    Form form("host", platform::Twips(200), platform::Twips(100));
    std::vector<std::string> fresh, saved;
    Probe a(form, Design{"cpOne", 0, 0, 600, 300, 0, ""}, fresh);
    Probe b(form, Design{"cpTwo", 900, 0, 600, 300, 1, ""}, saved);
    a.Create(nullptr);
    // The bag lives only until the end of this statement.
    b.Create(std::make_unique<PropertyBag>(PropertyBag::FromText("Size = 2")).get());
    EXPECT_EQ(fresh, (std::vector<std::string>{"Initialize", "InitProperties"}));
    EXPECT_EQ(saved, (std::vector<std::string>{"Initialize", "ReadProperties"}));
    EXPECT_EQ(b.size(), 2);
    EXPECT_TRUE(a.userMode());
    form.Show();
    EXPECT_EQ(fresh.back(), "Show");
    form.widget().hide();
    EXPECT_EQ(fresh.back(), "Hide");

    // Each setSize reaches the form, so two changes are recorded, the last naming cpTwo and Size.
    b.setSize(4);
    EXPECT_TRUE(b.Save().empty()) << "the default is not saved";
    b.setSize(9);
    EXPECT_EQ(b.Save().ToText(), "Size = 9\n");
    EXPECT_EQ(form.changedProperties().size(), 2U);
    EXPECT_EQ(form.changedProperties().back(), (std::pair<std::string, std::string>{"cpTwo", "Size"}));
}

TEST(UserControlLife, TheControlUndoesAHostsResize)
{
    Form form("host", platform::Twips(200), platform::Twips(100));
    std::vector<std::string> log;
    Probe probe(form, Design{"cp", 0, 0, 600, 300, 0, ""}, log);
    // The width of 100 asked for by the host is undone by Resize, both in Width and in the Qt
    // widget.
    probe.setWidth(100);
    EXPECT_EQ(probe.Width(), 40);
    EXPECT_EQ(probe.Height(), 20);
    EXPECT_EQ(probe.widget().width(), 40);
    EXPECT_THROW(probe.setHeight(-1), InvalidPropertyValue);
}

TEST(UserControlLife, DesignerHostingHasNoUserMode)
{
    // The last argument false makes a host without user mode, as in a designer.
    Form designer("designer", platform::Twips(200), platform::Twips(100), false);
    std::vector<std::string> log;
    Probe probe(designer, Design{"cp", 0, 0, 600, 300, 0, ""}, log);
    EXPECT_FALSE(probe.userMode());
}

TEST(UserControlFocus, AClickGivesTheFocusToTheChildOutsideTheVisibleArea)
{
    Form form("host", platform::Twips(200), platform::Twips(100));
    std::vector<std::string> log;
    Probe probe(form, Design{"cp", 15 * 10, 15 * 10, 600, 300, 0, ""}, log);
    PictureBox other(form, Design{"other", 15 * 100, 0, 300, 300, 1, ""}, 0, platform::BorderNone);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.widget()));
    // The click lands on the probe, not on store_, yet focus reaches store_ and is logged as
    // GotFocus.
    QTest::mouseClick(form.widget().windowHandle(), Qt::LeftButton, {}, QPoint(15, 15));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.empty() && log.back() == "GotFocus"; }, 20000));
    QTest::keyClick(form.widget().windowHandle(), Qt::Key_Right);
    // Qt's Right key reaches KeyDown as code 39.
    EXPECT_EQ(log.back(), "Key 39");
    other.SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.back() == "LostFocus"; }, 20000));
    // Shift+Backtab from the other picture box leads focus back into the probe and so to store_.
    QTest::keyClick(form.widget().windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.back() == "GotFocus"; }, 20000)) << "tabbing in works too";
}

} // namespace
