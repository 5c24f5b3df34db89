#include "pagescale.h"
#include "webpage.h"

#include <emscripten.h>

namespace platform::webpage {

namespace {

// Qt is told a whole ratio, and the page's container for the program is scaled by whole/ratio (a
// transform, which every engine measures alike, where WebKit measures CSS zoom unlike Chromium), so
// that each of its CSS pixels covers exactly `whole` device pixels. The whole ratio is the one
// nearest the browser's, or less where the page could not show the window as designed at that
// (Module.vemmickLeast, once the window is made): a phone held upright is 390 CSS pixels wide at a
// ratio of 3, where the nearest would make the window 568 CSS pixels wide, and 2 shows it whole.
// Within the container the browser measures (getBoundingClientRect) and places the pointer
// (offsetX, offsetY) in the page's pixels; Qt takes both in the container's own, so both are given
// to it that way. Nearest-neighbour sampling keeps the canvas's pixels from being smoothed where
// the browser would.
EM_JS(void, ScaleToWholePixels, (), {
    const container = Module.qtContainerElements && Module.qtContainerElements[0];
    if (!container)
        return;
    const owner = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ? window : Window.prototype;
    const browserRatio = Object.getOwnPropertyDescriptor(owner, 'devicePixelRatio').get.bind(window);
    // The page's size as shown: a phone's layout viewport widens to what overflows it, its visual
    // viewport does not.
    const shownWidth = () => window.visualViewport ? Math.min(innerWidth, visualViewport.width * visualViewport.scale) : innerWidth;
    const whole = () => {
        const ratio = browserRatio();
        const least = Module.vemmickLeast;
        const fitting = least ? Math.min(Math.floor(ratio * shownWidth() / least[0] + 1e-6),
                                         Math.floor(ratio * innerHeight / least[1] + 1e-6)) : Infinity;
        return Math.max(1, Math.min(Math.round(ratio), fitting));
    };
    const scale = () => {
        const s = whole() / browserRatio();
        return Math.abs(s - 1) < 1e-6 ? 1 : s; // a whole ratio that comes with a rounding error
    };
    Object.defineProperty(window, 'devicePixelRatio', {configurable: true, get: whole});

    const fit = () => {
        const s = scale();
        container.style.transform = s === 1 ? '' : `scale(${s})`;
        container.style.transformOrigin = '0 0';
        // The page's size in the container's pixels, a whole number of them: Qt's window takes
        // no part of one.
        const page = container.parentElement;
        container.style.width = s === 1 ? '' : `${Math.floor(page.clientWidth / s + 1e-6)}px`;
        container.style.height = s === 1 ? '' : `${Math.floor(page.clientHeight / s + 1e-6)}px`;
        container.style.imageRendering = s === 1 ? '' : 'pixelated';
    };
    // The browser's zoom changes the ratio and resizes the window; this comes before Qt's own
    // measuring at a resize.
    fit();
    window.addEventListener('resize', fit);
    Module.vemmickFit = fit;

    const within = element => {
        for (let node = element; node; node = node.getRootNode().host)
            if (container.contains(node))
                return true;
        return false;
    };
    const measure = Element.prototype.getBoundingClientRect;
    Element.prototype.getBoundingClientRect = function() {
        const rect = measure.call(this);
        const s = scale();
        if (s === 1 || !within(this))
            return rect;
        const origin = measure.call(container);
        return new DOMRect(origin.x + (rect.x - origin.x) / s, origin.y + (rect.y - origin.y) / s,
                           rect.width / s, rect.height / s);
    };
    const toOwnPixels = event => {
        const s = scale();
        const target = event.composedPath()[0];
        if (s === 1 || !(target instanceof Element) || !within(target))
            return;
        const rect = measure.call(target);
        Object.defineProperty(event, 'offsetX', {value: (event.clientX - rect.left) / s});
        Object.defineProperty(event, 'offsetY', {value: (event.clientY - rect.top) / s});
    };
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'pointerenter',
                        'pointerleave', 'pointerover', 'pointerout', 'wheel'])
        window.addEventListener(type, toOwnPixels, {capture: true, passive: true});
});

// The container never smaller than the window as designed, in its own pixels: a page smaller than
// that scrolls rather than cut the window off. The ratio fitted to it is Qt's from the next resize,
// which is sent at once.
EM_JS(void, FitContainerTo, (int width, int height), {
    const container = Module.qtContainerElements && Module.qtContainerElements[0];
    if (!container)
        return;
    container.style.minWidth = width + 'px';
    container.style.minHeight = height + 'px';
    Module.vemmickLeast = [width, height];
    if (Module.vemmickFit) {
        Module.vemmickFit();
        window.dispatchEvent(new Event('resize'));
    }
});

} // namespace

void UseWholeDevicePixels() { ScaleToWholePixels(); }

void FitPageTo(int width, int height) { FitContainerTo(width, height); }

} // namespace platform::webpage
