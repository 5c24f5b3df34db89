"""Debian's Chromium, headless, showing the program's page through its driver (and its DevTools
protocol where the driver has no word for a thing)."""

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from pages import Page


class Chromium(Page):
    """A headless Chromium showing the program, at a device pixel ratio and in a language; with
    `phone`, Chromium's emulation of a phone: a page width x height with touch, as a phone's browser
    lays it out."""

    def __init__(self, url, ratio=1, language='en-US', width=900, height=700, script='', phone=False):
        super().__init__(ratio)
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-sync',
                         '--disable-background-networking', '--disable-component-update', '--disable-quic',
                         f'--window-size={width},{height}', f'--force-device-scale-factor={ratio}',
                         f'--lang={language}', f'--user-data-dir={self.folder}/profile'):
            options.add_argument(argument)
        options.add_experimental_option('prefs', {'intl.accept_languages': language})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        if phone:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': True})
            self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        # Saves land in the downloads folder: without the browser's save dialog, which a headless
        # browser cannot show, the program's files go the way of a download.
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                    {'source': 'delete window.showSaveFilePicker; delete window.showOpenFilePicker;' + script})
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                    {'behavior': 'allow', 'downloadPath': self.downloads})
        self.driver.get(url)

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

    def menu_key(self):
        """The Menu key, which the driver's own keys do not have."""
        for kind in ('rawKeyDown', 'keyUp'):
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                'type': kind, 'key': 'ContextMenu', 'code': 'ContextMenu', 'windowsVirtualKeyCode': 93})

    def processes(self):
        """The browser's own processes, the roots of all of its."""
        return [self.driver.service.process.pid]
