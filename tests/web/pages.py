"""What the browser suite and the browser benchmark share in every engine: the site on a local port,
the program's page as a driver shows it (each engine's own in chromium.py and webkit.py), and the
waits and pixel checks."""
import functools
import http.server
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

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
    """The program's page in a browser at a device pixel ratio, driven through the engine's driver
    with real pointer, touch and key events. An engine's page makes `driver`, and has menu_key()
    (None where its driver has no Menu key) and processes(): the roots of the browser's processes.
    Its downloads land in `downloads`, unless it catches them otherwise (download(name))."""

    def __init__(self, ratio):
        self.ratio = ratio
        self.folder = tempfile.mkdtemp(prefix='vemmick-browser.')
        self.downloads = os.path.join(self.folder, 'downloads')

    @property
    def scale(self):
        """The device pixels to each of the program's pixels: a whole number the program chose (its
        own devicePixelRatio), once it has started."""
        return round(self.driver.execute_script('return devicePixelRatio;'))

    @property
    def css(self):
        """The CSS pixels to each of the program's pixels."""
        return self.scale / self.ratio

    def quit(self):
        self.driver.quit()
        self.quit_folder()

    def quit_folder(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def title(self):
        """The tab's title as the program wrote it, spaces and all."""
        return self.driver.execute_script("return document.querySelector('title').textContent;")

    def wait_title(self, pattern):
        return wait(f"a title matching '{pattern}' (it is '{self.title()}')",
                    lambda: re.search(pattern, self.title()) and self.title())

    def at(self, x, y):
        """The middle of the program's pixel x, y, in the page's CSS pixels."""
        css = self.css
        return (x + 0.5) * css, (y + 0.5) * css

    def click(self, x, y, button='left'):
        """A real click at the program's point x, y."""
        actions = ActionChains(self.driver, duration=0)
        actions.w3c_actions.pointer_action.move_to_location(*self.at(x, y))
        if button == 'left':
            actions.w3c_actions.pointer_action.click()
        else:
            actions.w3c_actions.pointer_action.context_click()
        actions.perform()

    def tap(self, x, y):
        """A finger's tap at the program's point x, y."""
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'), duration=0)
        actions.pointer_action.move_to_location(*self.at(x, y)).pointer_down().pointer_up()
        actions.perform()

    def drag(self, points, touch=False):
        """A press at the first of the program's points, moved through the others, released at the
        last: by the mouse, or by a finger."""
        pointer = PointerInput(interaction.POINTER_TOUCH if touch else interaction.POINTER_MOUSE, 'drag')
        actions = ActionBuilder(self.driver, mouse=pointer, duration=0)
        actions.pointer_action.move_to_location(*self.at(*points[0])).pointer_down()
        for point in points[1:]:
            actions.pointer_action.move_to_location(*self.at(*point))
        actions.pointer_action.pointer_up()
        actions.perform()

    def keys(self, *keys, modifiers=()):
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.send_keys(*keys)
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

    def resize(self, width, height):
        """The browser's window made width x height CSS pixels."""
        self.driver.set_window_size(width, height)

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
        """The file downloaded under that name, once it is there."""
        path = os.path.join(self.downloads, name)
        return wait(f'the download {name}', lambda: os.path.exists(path) and os.path.getsize(path) > 0 and path)


class XServer:
    """An X server of its own (Xvfb) for a browser that shows its window there, the X server's own
    input (xdotool) and clipboard (xclip) beside the driver's."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '2600x2600x24', '-nolisten', 'tcp'],
                                        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.display = ':' + number.readline().strip()
        self.environment = {**os.environ, 'DISPLAY': self.display}

    def xdotool(self, *arguments):
        subprocess.run(['xdotool', *map(str, arguments)], check=True, env=self.environment)

    def focus(self, window_class):
        """The browser's window has the keys, as the window the user works in has under a window
        manager (Xvfb has none)."""
        self.xdotool('search', '--sync', '--onlyvisible', '--class', window_class, 'windowfocus', '--sync')

    def clipboard_png(self):
        """The PNG on the clipboard, or None."""
        result = subprocess.run(['xclip', '-selection', 'clipboard', '-t', 'image/png', '-o'], capture_output=True,
                                env=self.environment)
        return result.stdout if result.returncode == 0 and result.stdout else None

    def stop(self):
        self.process.kill()
        self.process.wait()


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
