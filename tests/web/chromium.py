"""Headless Chromium showing the program's page, driven through its driver with real pointer, touch
and key events: the site on a local port, a page at a device pixel ratio and in a language, and the
waits and pixel checks the browser suite and the browser benchmark share."""
import functools
import http.server
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

# A wait ends as soon as its state is there; its deadline holds for a machine many times as busy.
DEADLINE = 30


def wait(what, condition, seconds=DEADLINE):
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f'waited {seconds} s for {what}')
        time.sleep(0.05)


class Site:
    """The folder served on a port of its own, as a static host serves it; stop() takes it off.
    With max_age, the browser may keep each file that long without asking again, as many hosts
    let it."""

    def __init__(self, folder, max_age=None):
        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'}

            def end_headers(self):
                if max_age is not None:
                    self.send_header('Cache-Control', f'max-age={max_age}')
                super().end_headers()

            def log_message(self, *args):
                pass
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=folder))
        self.url = f'http://127.0.0.1:{self.server.server_port}/'
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Page:
    """A headless Chromium showing the program, at a device pixel ratio and in a language."""

    def __init__(self, url, ratio=1, language='en-US', width=900, height=700, script=''):
        # A pixel of the program's own is `scale` device pixels, the whole number nearest the ratio,
        # and `scale / ratio` CSS pixels.
        self.scale = max(1, round(ratio))
        self.css = self.scale / ratio
        self.folder = tempfile.mkdtemp(prefix='vemmick-chromium.')
        self.downloads = os.path.join(self.folder, 'downloads')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-sync',
                         '--disable-background-networking', '--disable-component-update', '--disable-quic',
                         f'--window-size={width},{height}', f'--force-device-scale-factor={ratio}',
                         f'--lang={language}', f'--user-data-dir={self.folder}/profile'):
            options.add_argument(argument)
        options.add_experimental_option('prefs', {'intl.accept_languages': language})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        # Saves land in the downloads folder: without the browser's save dialog, which a headless
        # browser cannot show, the program's files go the way of a download.
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                    {'source': 'delete window.showSaveFilePicker; delete window.showOpenFilePicker;' + script})
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                    {'behavior': 'allow', 'downloadPath': self.downloads})
        self.driver.get(url)

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.folder, ignore_errors=True)

    def title(self):
        """The tab's title as the program wrote it, spaces and all."""
        return self.driver.execute_script("return document.querySelector('title').textContent;")

    def wait_title(self, pattern):
        return wait(f"a title matching '{pattern}' (it is '{self.title()}')",
                    lambda: re.search(pattern, self.title()) and self.title())

    def at(self, x, y):
        """The middle of the program's pixel x, y, in the page's CSS pixels."""
        return (x + 0.5) * self.css, (y + 0.5) * self.css

    def click(self, x, y, button='left'):
        """A real click at the program's point x, y."""
        actions = ActionChains(self.driver)
        actions.w3c_actions.pointer_action.move_to_location(*self.at(x, y))
        if button == 'left':
            actions.w3c_actions.pointer_action.click()
        else:
            actions.w3c_actions.pointer_action.context_click()
        actions.perform()

    def tap(self, x, y):
        """A finger's tap at the program's point x, y."""
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'))
        actions.pointer_action.move_to_location(*self.at(x, y)).pointer_down().pointer_up()
        actions.perform()

    def keys_without_gesture(self, key, code, key_code, ctrl=False, shift=False):
        """A key pressed and released on the focused element by the page's own script: it reaches
        the program as a key does, but counts as no user's gesture, as one that lapsed long ago."""
        self.driver.execute_script("""
            let target = document.activeElement;
            while (target && target.shadowRoot && target.shadowRoot.activeElement)
                target = target.shadowRoot.activeElement;
            for (const type of ['keydown', 'keyup'])
                target.dispatchEvent(new KeyboardEvent(type, {key: arguments[0], code: arguments[1], keyCode: arguments[2],
                    ctrlKey: arguments[3], shiftKey: arguments[4], bubbles: true, composed: true, cancelable: true}));""",
                                   key, code, key_code, ctrl, shift)

    def keys(self, *keys, modifiers=()):
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.send_keys(*keys)
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

    def menu_key(self):
        """The Menu key, which the driver's own keys do not have."""
        for kind in ('rawKeyDown', 'keyUp'):
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                'type': kind, 'key': 'ContextMenu', 'code': 'ContextMenu', 'windowsVirtualKeyCode': 93})

    def middle(self):
        """The middle of the page, in CSS pixels."""
        return self.driver.execute_script('return [Math.floor(innerWidth / 2), Math.floor(innerHeight / 2)];')

    def on_elements(self, selector, script):
        """Runs `script` with `found`: every element of the page that matches `selector`, those in
        shadow trees (where Qt keeps its windows) too."""
        return self.driver.execute_script("""
            const selector = arguments[0];
            const all = root => [...root.querySelectorAll('*')].flatMap(element =>
                (element.matches(selector) ? [element] : []).concat(element.shadowRoot ? all(element.shadowRoot) : []));
            const found = all(document);
            """ + script, selector)

    def shot(self, path):
        """The page in device pixels."""
        with open(path, 'wb') as file:
            file.write(self.driver.get_screenshot_as_png())
        return path

    def pixel(self, x, y, folder):
        """RRGGBB of the device pixel x, y."""
        shot = self.shot(os.path.join(folder, 'pixel.png'))
        text = subprocess.run(['convert', shot, '-crop', f'1x1+{x}+{y}', '-depth', '8', 'txt:-'],
                              capture_output=True, text=True, check=True).stdout
        return re.search(r'#([0-9A-F]{6})', text).group(1)

    def wait_pixel(self, x, y, color, folder):
        wait(f'pixel {x},{y} to be {color}', lambda: self.pixel(x, y, folder) == color)

    def download(self, name):
        path = os.path.join(self.downloads, name)
        return wait(f'the download {name}', lambda: os.path.exists(path) and os.path.getsize(path) > 0 and path)


def read_design(path):
    """The main window's design in pixels, as designpoints writes it."""
    return {k: int(v) for k, v in re.findall(r'^(\w+)=(\d+)$', open(path).read(), re.M)}


def center(design, control):
    """A control's centre, in the program's pixels."""
    return (design[f'{control}_LEFT'] + design[f'{control}_WIDTH'] // 2,
            design[f'{control}_TOP'] + design[f'{control}_HEIGHT'] // 2)


def same_pixels(a, b):
    sizes = [subprocess.run(['identify', '-format', '%wx%h', p], capture_output=True, text=True).stdout for p in (a, b)]
    difference = subprocess.run(['compare', '-metric', 'AE', a, b, 'null:'], capture_output=True, text=True).stderr
    return sizes[0] == sizes[1] and difference.strip() == '0'
