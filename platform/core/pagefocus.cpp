#include "pagefocus.h"

#include <emscripten.h>

namespace platform::webpage {

namespace {

// A closing popup (a menu, a list) takes the page's focus with it, and the keys would then go
// nowhere: the element of the program's that had the focus before gets it back. Chromium tells of
// the loss (focusout); WebKit does not when the focused element leaves the page with its popup, so
// each window that leaves is a moment to look too.
EM_JS(void, KeepFocusInPage, (), {
    let focused = [];
    document.addEventListener('focusin', event => {
        const target = event.composedPath()[0];
        focused = focused.filter(element => element !== target && element.isConnected).concat([target]).slice(-8);
    }, true);
    const restore = () => setTimeout(() => {
        if (document.activeElement !== document.body || !document.hasFocus())
            return;
        const previous = focused.filter(element => element.isConnected).pop();
        if (previous)
            previous.focus();
    });
    document.addEventListener('focusout', restore, true);
    const container = Module.qtContainerElements && Module.qtContainerElements[0];
    if (!container)
        return;
    const changes = new MutationObserver(restore);
    for (const root of [container, ...container.querySelectorAll('*')].map(element => element.shadowRoot).filter(Boolean))
        changes.observe(root, {childList: true, subtree: true});
});

// WebKitGTK names Shift+Tab's key (GDK's ISO_Left_Tab) "Unidentified", which Qt, reading the
// key's name, takes for no key: the focus did not go back. It is Tab, as its code says.
EM_JS(void, NameShiftTab, (), {
    for (const type of ['keydown', 'keyup'])
        document.addEventListener(type, event => {
            if (event.key === 'Unidentified' && event.code === 'Tab')
                Object.defineProperty(event, 'key', {value: 'Tab'});
        }, true);
});

} // namespace

void KeepKeysInPage()
{
    KeepFocusInPage();
    NameShiftTab();
}

} // namespace platform::webpage
