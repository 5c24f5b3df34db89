#!/usr/bin/python3
"""The program for the browser in two engines, Debian's Chromium (headless) and WebKit (WebKitGTK's
MiniBrowser in Xvfb), each driven with real pointer, touch and key events through its driver. The
walks every engine takes (Walks): start-up, a run against the simulation at the ratios the engine
can be set to, the palettes, the lists and the drawing area's menu followed by clicks and keys that
must still be taken, the saves caught as downloads, Copy, the language and size of the browser, a
phone's page, and a start with no network. Chromium's and WebKit's: a seeded monkey. Chromium's
alone: what its own save dialog, clipboard, CPU slowing, caching and accessibility tree show.
  browser_test.py SITE E2E_CHECK DESIGN_POINTS [TEST...]     SITE: the folder `make web` makes"""
import base64
import functools
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.keys import Keys

from chromium import Chromium
from firefox import Firefox
from pages import Site, read_design, same_pixels, wait
from webkit import WebKit
import pages

SITE, CHECK, POINTS = sys.argv[1:4]
DESIGN = read_design(POINTS)
center = functools.partial(pages.center, DESIGN)
COLOR_TWO = '8B00AE'  # the start colour two: the drawing area's background

# A save dialog as Chromium's: it opens only while the user's last click or key is recent (its
# transient activation), and refuses otherwise; what is written in it lands in savedFiles, by name.
CHROMIUMS_SAVE_DIALOG = """
    window.savedFiles = {};
    window.showSaveFilePicker = options => {
        if (!navigator.userActivation.isActive)
            return Promise.reject(new DOMException('Must be handling a user gesture to show a file picker.', 'SecurityError'));
        const parts = [];
        return Promise.resolve({createWritable: async () => ({
            write: async part => { parts.push(part); },
            close: () => new Promise(done => {
                const reader = new FileReader();
                reader.onload = () => {
                    window.savedFiles[options.suggestedName] = reader.result.split(',')[1];
                    done();
                };
                reader.readAsDataURL(new Blob(parts));
            })})});
    };"""


class Walks:
    """What every engine's page does alike. An engine's suite gives `engine` (its page's class),
    the fractional ratios it can be set to, and copied(page): the picture on its clipboard."""
    fractional_ratios = ()

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.site.stop()

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix='vemmick-web.')
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)

    def page(self, **settings):
        return self.page_at(self.site.url, **settings)

    def page_at(self, url, **settings):
        page = self.engine(url, **settings)
        self.addCleanup(page.quit)
        return page

    def start_then_pause(self, page, steps=r'\d+'):
        """Start, a run until its caption shows `steps`, then Pause: the run frozen, and its caption
        returned."""
        page.click(*center('cmdStart'))
        page.wait_title(rf'  {steps} Steps')
        return self.pause(page)

    def pause(self, page, control='chkPause'):
        """Pause (or another control) pressed: the run frozen, and its caption returned."""
        page.click(*center(control))
        # Paused once the title has stayed the same for three times as long as a run takes to
        # write it again (twice a second at least).
        seen = {'title': None, 'since': 0.0}

        def settled():
            title = page.title()
            if title != seen['title']:
                seen.update(title=title, since=time.monotonic())
            return time.monotonic() - seen['since'] > 1.5 and title
        return wait('the run to pause', settled)

    def run_matches_simulation(self, page):
        """The start-up caption, pure red picked from colour one's palette, and a paused run's
        picture, in device pixels, against the simulation's own."""
        page.wait_title(r'^Vemmick 2  \w+: \d+ x \d+$')
        s = page.scale
        area = ((DESIGN['picDest_LEFT'] + 1) * s, (DESIGN['picDest_TOP'] + 1) * s)
        page.wait_pixel(area[0] + 40 * s, area[1] + 40 * s, COLOR_TWO, self.work)
        page.click(DESIGN['cpOne_LEFT'] + 1, DESIGN['cpOne_TOP'] + 1)
        page.wait_pixel(*self.swatch_one(page), 'FF0000', self.work)
        paused = self.start_then_pause(page)
        self.shows_the_simulation(page, paused, area)
        return paused, area

    def shows_the_simulation(self, page, paused, area):
        """The page, as the screen shows it, has the paused run's picture that the simulation draws
        alone: the page is handed the window's pixels part by part, and a part it missed would show
        there as it was before."""
        caption = re.sub(r'^Vemmick 2  ', '', paused)
        shot = page.shot(os.path.join(self.work, 'run.png'))
        result = subprocess.run([CHECK, shot, caption, str(area[0]), str(area[1]), str(3 * page.scale), 'FF0000', COLOR_TWO],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, f'the page does not match the simulation: {result.stderr}')

    def test_every_part_drawn_shows_after_a_menu_a_list_and_a_resize(self):
        # The drawing area's menu and a list opened and closed over the picture, and the page made
        # larger: the page shows the run as the simulation has it after each, and after more
        # cycles drawn since.
        page = self.page()
        paused, area = self.run_matches_simulation(page)
        windows = lambda: page.on_elements('.qt-window', 'return found.length;')
        for opening in (lambda: page.click(*[c / page.css for c in page.middle()], button='right'),
                        lambda: page.click(*center('cboSteps'))):
            opening()
            wait('the popup', lambda: windows() == 2)
            page.keys(Keys.ESCAPE)
            wait('the popup to close', lambda: windows() == 1)
            self.shows_the_simulation(page, paused, area)
        page.resize(1100, 800)
        page.wait_title(r'^Vemmick 2  Size: ')
        page.click(*center('chkPause'))
        wait('the run to go on', lambda: 'Steps' in page.title() and page.title() != paused)
        self.shows_the_simulation(page, self.pause(page), area)

    def save_picture(self, page, area, choose):
        """Save Picture As from the drawing area's menu, its command chosen by choose(): the PNG, a
        pixel of it `scale` device pixels wide, is the drawing area as the page shows it."""
        shot = page.shot(os.path.join(self.work, 'paused.png'))
        page.click(200, 200, button='right')
        choose()
        picture = page.download('vemmick.png')
        width, height = map(int, subprocess.run(['identify', '-format', '%w %h', picture], capture_output=True,
                                                text=True).stdout.split())
        shown, scaled = os.path.join(self.work, 'shown.png'), os.path.join(self.work, 'scaled.png')
        subprocess.run(['convert', shot, '-crop', f'{width * page.scale}x{height * page.scale}+{area[0]}+{area[1]}',
                        '+repage', shown], check=True)
        subprocess.run(['convert', picture, '-scale', f'{100 * page.scale}%', scaled], check=True)
        self.assertTrue(same_pixels(scaled, shown), 'the saved picture is not the one shown')
        return picture

    @staticmethod
    def swatch_one(page):
        return (DESIGN['picSrc1_LEFT'] + 2) * page.scale, (DESIGN['picSrc1_TOP'] + 10) * page.scale

    def test_run_palettes_saves_and_copy(self):
        page = self.page()
        paused, area = self.run_matches_simulation(page)
        # The palette has the keyboard once clicked: Right takes the next cell's colour, Left the
        # red again.
        page.click(DESIGN['cpOne_LEFT'] + 1, DESIGN['cpOne_TOP'] + 1)
        page.keys(Keys.ARROW_RIGHT)
        wait('the swatch to take the next cell', lambda: page.pixel(*self.swatch_one(page), self.work) != 'FF0000')
        page.keys(Keys.ARROW_LEFT)
        page.wait_pixel(*self.swatch_one(page), 'FF0000', self.work)

        # Saved from the drawing area's menu (its second command) and by its shortcut, the picture
        # is the drawing area as the page shows it, and the animation's last frame is that
        # picture; the caption stays.
        picture = self.save_picture(page, area, lambda: page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER))
        page.keys('s', modifiers=(Keys.CONTROL, Keys.SHIFT))
        animation = page.download('vemmick.gif')
        last = os.path.join(self.work, 'last.png')
        subprocess.run(['convert', animation, '-coalesce', '-delete', '0--2', last], check=True)
        self.assertTrue(same_pixels(picture, last), "the animation's last frame is not the picture")
        self.assertEqual(page.title(), paused)

        # Copied, the picture is on the browser's clipboard as PNG.
        self.allow_clipboard(page)
        page.keys('c', modifiers=(Keys.CONTROL,))
        copied = os.path.join(self.work, 'copied.png')
        with open(copied, 'wb') as file:
            file.write(wait('a picture on the clipboard', lambda: self.copied(page)))
        self.assertTrue(same_pixels(picture, copied), 'the copied picture is not the one shown')

    def test_scaled_exactly(self):
        # At a fractional ratio the program draws at the nearest whole one, as on the desktop; the
        # pointer lands where the page shows its point, in the menu's window too (its second
        # command, 40 pixels below and right of where it opened).
        for ratio in (2,) + self.fractional_ratios:
            with self.subTest(ratio=ratio):
                page = self.page(ratio=ratio)
                _, area = self.run_matches_simulation(page)
                self.save_picture(page, area, lambda: page.click(240, 240))

    def test_language_size_touch_and_menu_key(self):
        page = self.page(language='de-DE')
        dot_size_three = page.wait_title(r'^Vemmick 2  Größe: \d+ x \d+$')
        # Six Tabs from Clear reach colour one's palette, Shift+Tab the dot-size list before it,
        # whose Home takes dot size 1: more cells.
        page.click(*center('cmdClear'))
        page.keys(*[Keys.TAB] * 6)
        page.keys(Keys.TAB, modifiers=(Keys.SHIFT,))
        page.keys(Keys.HOME)
        size = wait('dot size 1', lambda: page.title() != dot_size_three and page.title())
        self.assertGreater(int(re.findall(r'\d+', size)[1]), int(re.findall(r'\d+', dot_size_three)[1]))
        # A tap on colour two's palette picks its first cell, pure red.
        page.tap(DESIGN['cpTwo_LEFT'] + 1, DESIGN['cpTwo_TOP'] + 1)
        page.wait_pixel(DESIGN['picSrc0_LEFT'] + 2, DESIGN['picSrc0_TOP'] + 10, 'FF0000', self.work)
        # Shift+F10 and the Menu key on the drawing area open its menu at its corner, Escape closes
        # it.
        corner = (DESIGN['picDest_LEFT'] + 60, DESIGN['picDest_TOP'] + 12)
        page.click(300, 300)
        for press in filter(None, (lambda: page.keys(Keys.F10, modifiers=(Keys.SHIFT,)), page.menu_key)):
            press()
            wait('the menu', lambda: page.pixel(*corner, self.work) != COLOR_TWO)
            page.keys(Keys.ESCAPE)
            page.wait_pixel(*corner, COLOR_TWO, self.work)
        # The window follows the page: a smaller browser window gives a smaller grid.
        width, height = map(int, re.findall(r'\d+', size)[1:])
        page.resize(700, 600)
        smaller = page.wait_title(r'^Vemmick 2  Größe: \d+ x \d+$' + f'(?<!{width} x {height})')
        self.assertLess(int(re.findall(r'\d+', smaller)[1]), width)
        page.click(*center('cmdStart'))
        page.wait_title(r'^\d+ x \d+  Schritte: \d+  Farbe 1: \d+\s%  Farbe 2: \d+\s%$')
        # A page smaller than the window as designed scrolls: colour two's palette, past its right
        # edge, is reached so, and a click there takes that palette's colour.
        page.resize(400, 300)
        extent = [DESIGN['FORM_WIDTH'], DESIGN['FORM_HEIGHT']]
        wait('the page to scroll', lambda: page.driver.execute_script(
            'return [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight];') == extent)
        left = page.driver.execute_script('scrollTo(document.scrollingElement.scrollWidth, 0); return scrollX;')
        page.click(DESIGN['cpTwo_LEFT'] + 20 - left, DESIGN['cpTwo_TOP'] + 1)
        wait('colour two to change', lambda: page.pixel(DESIGN['picSrc0_LEFT'] + 2 - left, DESIGN['picSrc0_TOP'] + 10,
                                                        self.work) != 'FF0000')

    def test_a_phones_page_shows_the_whole_window(self):
        # A phone held upright (390 x 844 CSS pixels at a ratio of 3): the window as designed at the
        # least, all of it in view without scrolling, each of the program's pixels 2 x 2 device
        # pixels and exact; a finger picks colour two by dragging along its palette and starts a
        # run.
        page = self.phone()
        self.run_matches_simulation(page)
        self.assertEqual(page.scale, 2)
        shown, scrolled = page.driver.execute_script(
            'return [visualViewport.width, document.scrollingElement.scrollWidth];')
        self.assertLessEqual(scrolled, shown, 'the page scrolls')
        swatch_two = ((DESIGN['picSrc0_LEFT'] + 2) * page.scale, (DESIGN['picSrc0_TOP'] + 10) * page.scale)
        page.wait_pixel(*swatch_two, COLOR_TWO, page.folder)
        page.tap(*center('cmdStop'))
        left, top = DESIGN['cpTwo_LEFT'], DESIGN['cpTwo_TOP']
        page.drag([(left + 1, top + 1), (left + 20, top + 1), (left + 40, top + 1)], touch=True)
        wait('colour two to change', lambda: page.pixel(*swatch_two, self.work) != COLOR_TWO)
        stopped = page.title()
        page.tap(*center('cmdStart'))
        wait('the run to go on', lambda: page.title() != stopped and 'Steps' in page.title())

    def test_starts_offline_once_visited(self):
        site = Site(SITE)
        page = self.engine(site.url)
        try:
            page.wait_title(r'Size')
            wait('the service worker to keep the files',
                 lambda: page.driver.execute_script('return !!navigator.serviceWorker.controller;'))
            self.installable(page)
            site.stop()
            page.driver.refresh()
            page.wait_title(r'^Vemmick 2  Size: \d+ x \d+$')
        finally:
            page.quit()


class Monkey:
    """The monkey, in the engines that phones and tablets run (Chromium and WebKit)."""

    def test_a_monkey(self):
        # 1,000 seeded random clicks of either button, drags, taps, keys (with Ctrl and Shift at
        # times) and sizes of the page; then Escape for whatever they left open. The program has
        # not stopped, and Stop, Start and Pause are taken, the caption following each.
        seed = int(os.environ.get('VEMMICK_MONKEY_SEED', random.randrange(2 ** 32)))
        print(f'\nthe monkey in {self.engine.__name__}: VEMMICK_MONKEY_SEED={seed} replays it', file=sys.stderr)
        dice = random.Random(seed)
        page = self.page()
        page.wait_title(r'^Vemmick 2  Size: ')
        window = [DESIGN['FORM_WIDTH'], DESIGN['FORM_HEIGHT']]
        shown = window
        point = lambda: tuple(dice.randrange(extent) for extent in shown)
        keys = [Keys.ESCAPE, Keys.ENTER, Keys.SPACE, Keys.TAB, Keys.UP, Keys.DOWN, Keys.LEFT, Keys.RIGHT,
                Keys.HOME, Keys.END, Keys.PAGE_UP, Keys.PAGE_DOWN, Keys.F10, 'c', 's', 'a']
        events = [lambda: page.click(*point()), lambda: page.click(*point()), lambda: page.click(*point(), button='right'),
                  lambda: page.drag([point() for _ in range(3)]), lambda: page.tap(*point()),
                  lambda: page.keys(dice.choice(keys), modifiers=dice.choice([(), (), (Keys.CONTROL,), (Keys.SHIFT,),
                                                                              (Keys.CONTROL, Keys.SHIFT)])),
                  lambda: page.keys(dice.choice(keys)), lambda: page.keys(dice.choice(keys))]
        for n in range(1000):
            if n % 100 == 99:
                page.resize(dice.randrange(300, 1100), dice.randrange(250, 900))
                shown = [min(extent, int(pixels / page.css)) for extent, pixels in
                         zip(window, page.driver.execute_script('return [innerWidth, innerHeight];'))]
            else:
                dice.choice(events)()
        page.resize(900, 700)
        for _ in range(4):
            page.keys(Keys.ESCAPE)
        self.assertIsNone(page.driver.execute_script("return document.getElementById('status');"), 'the program stopped')
        page.click(*center('cboInterval'))
        page.keys(Keys.HOME, Keys.ENTER)
        page.click(*center('cmdStart'))
        running = page.wait_title(r'  \d+ Steps  ')
        wait('the run to go on', lambda: page.title() != running)
        paused = self.pause(page)
        page.click(*center('chkPause'))
        wait('the run to go on', lambda: page.title() != paused)
        self.pause(page, 'cmdStop')


class InChromium(Walks, Monkey, unittest.TestCase):
    engine = Chromium
    fractional_ratios = (1.25, 1.5)

    def allow_clipboard(self, page):
        page.driver.execute_cdp_cmd('Browser.grantPermissions', {'origin': self.site.url.rstrip('/'),
                                    'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})

    def copied(self, page):
        copied = page.driver.execute_async_script('''
            const done = arguments[0];
            navigator.clipboard.read().then(async items => {
                const reader = new FileReader();
                reader.onload = () => done(reader.result);
                reader.readAsDataURL(await items[0].getType('image/png'));
            }).catch(() => done(null));''')
        return copied and base64.b64decode(copied.split(',', 1)[1])

    def installable(self, page):
        # The browser would offer to install it as an app.
        self.assertEqual(page.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}), {'installabilityErrors': []})

    def phone(self):
        return self.page(ratio=3, width=390, height=844, phone=True)

    def test_screen_reader_switch(self):
        # With the page's screen reader switch on, every control is in the page under its name;
        # the buttons as buttons.
        page = self.page()
        page.wait_title(r'Size')
        page.on_elements('button', 'found.forEach(button => button.click());')
        names = {'Clear image', 'Start', 'Stop', 'Pause', 'Milliseconds between cycles', 'Steps per cycle',
                 'Select dot size', 'Select color one', 'Select color two', 'Drawing area', 'Color one', 'Color two'}

        def tree():
            nodes = page.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
            return {(node.get('role', {}).get('value'), node.get('name', {}).get('value')) for node in nodes}
        found = wait('the controls in the accessibility tree', lambda: names <= {name for _, name in tree()} and tree())
        for button in ('Clear image', 'Start', 'Stop', 'Pause'):
            self.assertIn(('button', button), found)

    def test_a_long_save_cancelled(self):
        # A run of 100 cycles of the most steps, saved with the browser's one thread slowed: the
        # save shows its progress, and Escape cancels it between two of its slices; no GIF comes,
        # while a picture saved next does.
        page = self.page()
        page.wait_title(r'Size')
        page.click(*center('cboSteps'))
        page.keys(Keys.END, Keys.ENTER)
        self.start_then_pause(page, steps=r'\d{8,}')
        middle = page.middle()
        paused = page.pixel(*middle, self.work)
        page.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 10})
        page.keys('s', modifiers=(Keys.CONTROL, Keys.SHIFT))
        wait('the progress', lambda: page.pixel(*middle, self.work) != paused)
        page.keys(Keys.ESCAPE)
        page.wait_pixel(*middle, paused, self.work)
        page.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 1})
        page.keys('s', modifiers=(Keys.CONTROL,))
        page.download('vemmick.png')
        self.assertEqual(os.listdir(page.downloads), ['vemmick.png'])

    def test_a_cancelled_save_says_nothing_and_a_refused_copy_says_so(self):
        # A browser with its own save dialog, which the user cancels, and without the clipboard's
        # picture items. The cancelled save leaves no file and no message: the one window over
        # the drawing afterwards is the message of the refused copy, which comes over its middle.
        page = self.page(script="""
            delete window.ClipboardItem;
            window.showOpenFilePicker = () => Promise.reject(new DOMException('cancelled', 'AbortError'));
            window.showSaveFilePicker = () => {
                window.savesOffered = (window.savesOffered || 0) + 1;
                return Promise.reject(new DOMException('cancelled', 'AbortError'));
            };""")
        page.wait_title(r'Size')
        middle = page.middle()
        page.wait_pixel(*middle, COLOR_TWO, self.work)
        page.click(*middle)
        page.keys('s', modifiers=(Keys.CONTROL,))
        wait("the browser's save dialog", lambda: page.driver.execute_script('return window.savesOffered;'))
        page.keys('c', modifiers=(Keys.CONTROL,))
        wait('a message over the drawing', lambda: page.pixel(*middle, self.work) != COLOR_TWO)
        self.assertEqual(page.on_elements('.qt-window', 'return found.length;'), 2, 'the window and one message')
        self.assertFalse(os.path.exists(page.downloads) and os.listdir(page.downloads), 'a file came')

    def saved(self, page, name):
        """The file the save dialog wrote, in the work folder."""
        data = wait(f'{name} saved', lambda: page.driver.execute_script('return window.savedFiles[arguments[0]];', name))
        path = os.path.join(self.work, name)
        with open(path, 'wb') as file:
            file.write(base64.b64decode(data))
        return path

    def test_a_file_made_after_the_gesture_lapsed_is_saved_from_a_message(self):
        # With the browser's own save dialog, which opens only shortly after a click or key: a
        # picture saved by a key goes into it at once; an animation whose command came with no
        # gesture, as when one lapsed while a long run was made into a file, asks first, and the
        # Return that answers opens the dialog.
        page = self.page(script=CHROMIUMS_SAVE_DIALOG)
        page.wait_title(r'Size')
        paused = self.start_then_pause(page)
        page.click(*page.middle())
        page.keys('s', modifiers=(Keys.CONTROL,))
        picture = self.saved(page, 'vemmick.png')
        wait('the gesture to lapse', lambda: not page.driver.execute_script('return navigator.userActivation.isActive;'))
        page.keys_without_gesture('S', 'KeyS', 83, ctrl=True, shift=True)
        wait('a message over the window', lambda: page.on_elements('.qt-window', 'return found.length;') == 2)
        self.assertEqual(page.driver.execute_script('return Object.keys(window.savedFiles);'), ['vemmick.png'])
        page.keys(Keys.ENTER)
        animation = self.saved(page, 'vemmick.gif')
        last = os.path.join(self.work, 'last.png')
        subprocess.run(['convert', animation, '-coalesce', '-delete', '0--2', last], check=True)
        self.assertTrue(same_pixels(picture, last), "the animation's last frame is not the picture")
        self.assertEqual(page.title(), paused)

    def test_an_update_reaches_an_offline_page_whole(self):
        # A page visited at one build, its folder then replaced by another on a host that lets the
        # browser keep files for an hour: two reloads later the page runs the new build, its code
        # and its WebAssembly both, from the offline copy.
        folder = os.path.join(self.work, 'site')
        shutil.copytree(SITE, folder)
        site = Site(folder, max_age=3600)
        self.addCleanup(site.stop)
        page = self.page_at(site.url)
        page.wait_title(r'Size')
        wait('the offline copy', lambda: page.driver.execute_script('return !!navigator.serviceWorker.controller;'))
        # The new build: other code and other WebAssembly (a section of its own at the end), and so
        # a worker with another name for its copy.
        with open(os.path.join(folder, 'vemmick.js'), 'a') as file:
            file.write("\nglobalThis.vemmickBuild = 'new';\n")
        name = b'vemmick-new-build'
        with open(os.path.join(folder, 'vemmick.wasm'), 'ab') as file:
            file.write(bytes([0, len(name) + 2, len(name)]) + name + b'!')
        worker = os.path.join(folder, 'sw.js')
        with open(worker) as file:
            code = file.read().replace("'vemmick-", "'vemmick-new-", 1)
        with open(worker, 'w') as file:
            file.write(code)
        new_copy = re.search(r"'(vemmick-new-[^']+)'", code).group(1)
        page.driver.refresh()
        page.wait_title(r'Size')
        wait('the new copy alone', lambda: page.driver.execute_async_script('caches.keys().then(arguments[0]);') == [new_copy])
        page.driver.refresh()
        page.wait_title(r'^Vemmick 2  Size: \d+ x \d+$')
        self.assertEqual(page.driver.execute_script('return globalThis.vemmickBuild;'), 'new')
        kept = page.driver.execute_async_script(
            "caches.match('vemmick.wasm').then(kept => kept.arrayBuffer()).then(bytes => arguments[0](bytes.byteLength));")
        self.assertEqual(kept, os.path.getsize(os.path.join(folder, 'vemmick.wasm')))


class InAnXServer:
    """What Firefox and WebKit, each in an X server of its own, have alike: their clipboard is the
    X server's, they install no pages as apps, and a phone's page is a window of a phone's size."""

    def allow_clipboard(self, page):
        pass

    def copied(self, page):
        return page.x.clipboard_png()

    def installable(self, page):
        pass

    def phone(self):
        return self.page(ratio=3, width=390, height=844)


class InFirefox(InAnXServer, Walks, unittest.TestCase):
    engine = Firefox
    fractional_ratios = (1.25, 1.5)


class InWebKit(InAnXServer, Walks, Monkey, unittest.TestCase):
    engine = WebKit

if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
