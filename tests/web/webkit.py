"""WebKitGTK's MiniBrowser, WebKit being Safari's engine, showing the program's page through
WebKitWebDriver in an X server of its own (Xvfb). The device pixel ratio is GDK's (whole numbers
only) and the language the locale's, both from the browser's environment, which it takes from its
driver's."""
import base64
import os
import subprocess

from selenium import webdriver
from selenium.webdriver.webkitgtk.service import Service

from pages import Page, XServer, wait

MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'

# WebKit has no save dialog of its own for a page: files go as downloads, which its driver does not
# see. Each is kept in the page, by name, as the link that would download it is clicked.
CATCH_DOWNLOADS = """
    if (window.downloaded)
        return;
    window.downloaded = {};
    HTMLAnchorElement.prototype.click = function() {
        const name = this.download;
        fetch(this.href).then(response => response.blob()).then(blob => {
            const reader = new FileReader();
            reader.onload = () => { window.downloaded[name] = reader.result.split(',')[1]; };
            reader.readAsDataURL(blob);
        });
    };"""


class WebKit(Page):
    """MiniBrowser showing the program at a whole device pixel ratio and in a language, its page
    width x height CSS pixels, on an X server of its own."""

    def __init__(self, url, ratio=1, language='en-US', width=900, height=700):
        super().__init__(ratio)
        self.x = XServer()
        # Drawn by the processor: Skia's GPU drawing in an X server with no GPU fails at times to
        # compile its shaders, and left the page unpainted once.
        environment = {**self.x.environment, 'GDK_SCALE': str(ratio), 'GDK_BACKEND': 'x11',
                       'WEBKIT_SKIA_ENABLE_CPU_RENDERING': '1'}
        if language != 'en-US':
            # The browser's language is the locale's, which must exist: made here, in the page's
            # folder, from the system's definitions.
            locale = language.replace('-', '_') + '.UTF-8'
            subprocess.run(['localedef', '-i', locale.split('.')[0], '-f', 'UTF-8', os.path.join(self.folder, locale)],
                           check=True, capture_output=True)
            environment.update(LOCPATH=self.folder, LANG=locale, LC_ALL=locale, LANGUAGE=language.split('-')[0])
        self.service = Service('/usr/bin/WebKitWebDriver', env=environment)
        self.service.start()
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument('--automation')
        self.driver = webdriver.Remote(command_executor=self.service.service_url, options=options)
        self.driver.set_window_position(0, 0)
        self.driver.set_window_size(width, height)
        self.x.focus('MiniBrowser')
        self.driver.get(url)

    def quit(self):
        try:
            self.driver.quit()
            self.service.stop()
        finally:
            self.x.stop()
            super().quit_folder()

    def wait_title(self, pattern):
        title = super().wait_title(pattern)
        self.driver.execute_script(CATCH_DOWNLOADS)
        return title

    def on_screen(self, x, y):
        """The page's CSS point x, y on the X server's screen."""
        origin = self.driver.execute_script(
            'return [screenX + (outerWidth - innerWidth) / 2, screenY + outerHeight - innerHeight];')
        return round((origin[0] + x) * self.ratio), round((origin[1] + y) * self.ratio)

    def click(self, x, y, button='left'):
        """A click through the driver; the right button the X server's own, as WebKitWebDriver
        releases it as the left one and then clicks the left once more."""
        if button == 'left':
            return super().click(x, y)
        self.x.xdotool('mousemove', *self.on_screen(*self.at(x, y)), 'click', 3)

    def menu_key(self):
        """The Menu key, which the driver's own keys do not have: the X server's."""
        self.x.xdotool('key', 'Menu')

    def download(self, name):
        data = wait(f'the download {name}', lambda: self.driver.execute_script(
            'return window.downloaded && window.downloaded[arguments[0]];', name))
        path = os.path.join(self.folder, name)
        with open(path, 'wb') as file:
            file.write(base64.b64decode(data))
        return path

    def processes(self):
        return [self.service.process.pid, self.x.process.pid]
