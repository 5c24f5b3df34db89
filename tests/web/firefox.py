"""Debian's Firefox ESR showing the program's page in an X server of its own, driven through
Firefox's own WebDriver BiDi (Debian has no geckodriver) over a WebSocket. A small driver here
answers the calls the suite makes of Selenium's (scripts, pointer and key actions, screenshots,
sizes), so that Selenium's action builders drive Firefox as they drive the other engines."""
import asyncio
import base64
import json
import os
import subprocess
import threading

import websockets
from selenium.webdriver.remote.command import Command

from pages import DEADLINE, Page, XServer, wait


class BiDi:
    """One WebDriver BiDi session: send() waits for the answer to its command."""

    def __init__(self, url):
        self.loop = asyncio.new_event_loop()
        self.thread = threading.Thread(target=self.loop.run_forever, daemon=True)
        self.thread.start()
        async def connect():
            return await websockets.connect(url, max_size=None)
        self.socket = self.run(connect())
        self.answers = {}
        self.last = 0
        asyncio.run_coroutine_threadsafe(self.receive(), self.loop)

    def run(self, coroutine):
        return asyncio.run_coroutine_threadsafe(coroutine, self.loop).result(DEADLINE)

    async def receive(self):
        async for message in self.socket:
            answer = json.loads(message)
            if answer.get('id') in self.answers:
                self.answers.pop(answer['id']).set_result(answer)

    def send(self, method, **params):
        async def call():
            self.last += 1
            answer = self.loop.create_future()
            self.answers[self.last] = answer
            await self.socket.send(json.dumps({'id': self.last, 'method': method, 'params': params}))
            return await answer
        answer = self.run(call())
        if answer.get('type') == 'error':
            raise RuntimeError(f"{method}: {answer['error']}: {answer.get('message')}")
        return answer['result']

    def close(self):
        async def close():
            await self.socket.close()
        self.run(close())
        self.loop.call_soon_threadsafe(self.loop.stop)
        self.thread.join()
        self.loop.close()


def local(value):
    """A Python value as BiDi hands it to a script."""
    if isinstance(value, bool):
        return {'type': 'boolean', 'value': value}
    if isinstance(value, (int, float)):
        return {'type': 'number', 'value': value}
    return {'type': 'string', 'value': str(value)}


def remote(value):
    """A value a script returned, as Python's."""
    kind = value['type']
    if kind in ('undefined', 'null'):
        return None
    if kind == 'array':
        return [remote(item) for item in value['value']]
    if kind == 'object':
        return {key if isinstance(key, str) else remote(key): remote(item) for key, item in value['value']}
    return value.get('value')


class Driver:
    """What the suite asks of Selenium's driver, over BiDi in the page's one tab."""

    def __init__(self, bidi):
        self.bidi = bidi
        self.context = bidi.send('browsingContext.getTree')['contexts'][0]['context']

    def get(self, url):
        self.bidi.send('browsingContext.navigate', context=self.context, url=url, wait='complete')

    def refresh(self):
        self.bidi.send('browsingContext.reload', context=self.context, wait='complete')

    def execute_script(self, script, *arguments):
        result = self.bidi.send('script.callFunction', functionDeclaration=f'function() {{ {script} }}', awaitPromise=False,
                                target={'context': self.context}, arguments=[local(a) for a in arguments])
        if result['type'] == 'exception':
            raise RuntimeError(result['exceptionDetails']['text'])
        return remote(result['result'])

    def execute(self, command, parameters):
        """Selenium's action builders perform through this."""
        if command == Command.W3C_ACTIONS:
            self.bidi.send('input.performActions', context=self.context, actions=parameters['actions'])
        elif command == Command.W3C_CLEAR_ACTIONS:
            self.bidi.send('input.releaseActions', context=self.context)
        else:
            raise NotImplementedError(command)

    def get_screenshot_as_png(self):
        return base64.b64decode(self.bidi.send('browsingContext.captureScreenshot', context=self.context)['data'])

    def set_window_size(self, width, height):
        self.bidi.send('browsingContext.setViewport', context=self.context, viewport={'width': width, 'height': height})


class Firefox(Page):
    """Firefox ESR showing the program at a device pixel ratio (fractional too) and in a language,
    its page width x height CSS pixels."""

    def __init__(self, url, ratio=1, language='en-US', width=900, height=700):
        super().__init__(ratio)
        profile = os.path.join(self.folder, 'profile')
        os.makedirs(profile)
        preferences = {'layout.css.devPixelsPerPx': str(ratio), 'intl.accept_languages': language,
                       'browser.download.folderList': 2, 'browser.download.dir': self.downloads,
                       'browser.download.useDownloadDir': True, 'browser.download.always_ask_before_handling_new_types': False,
                       'browser.shell.checkDefaultBrowser': False, 'browser.aboutwelcome.enabled': False}
        with open(os.path.join(profile, 'user.js'), 'w') as file:
            file.writelines(f'user_pref({json.dumps(k)}, {json.dumps(v)});\n' for k, v in preferences.items())
        self.x = XServer()
        self.browser = subprocess.Popen(['firefox-esr', '--remote-debugging-port=0', '--no-remote', '--profile', profile,
                                         'about:blank'], env=self.x.environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        server = os.path.join(profile, 'WebDriverBiDiServer.json')

        def listening():
            try:
                with open(server) as file:
                    return json.load(file)['ws_port']
            except (OSError, ValueError, KeyError):
                return None
        port = wait('Firefox to listen', listening)
        self.bidi = BiDi(f'ws://127.0.0.1:{port}/session')
        self.bidi.send('session.new', capabilities={})
        self.driver = Driver(self.bidi)
        self.x.focus('firefox-esr')
        self.driver.set_window_size(width, height)
        self.driver.get(url)

    def quit(self):
        try:
            self.bidi.send('browser.close')
            self.bidi.close()
        finally:
            self.browser.kill()
            self.browser.wait()
            self.x.stop()
            self.quit_folder()

    # No Menu key: Firefox's driver has none, and Firefox in an X server with no window manager
    # does not take the X server's keys.
    menu_key = None

    def processes(self):
        return [self.browser.pid, self.x.process.pid]
