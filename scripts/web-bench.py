#!/usr/bin/python3
"""Measures the browser build in headless Chromium on this machine, each figure beside a baseline
taken in the same run: the folder's size gzipped, the start-up (from the page's request to the
window's first caption), the cycles a second at the top setting, and the CPU of all of Chromium's
processes with the program at 1 and at 100000 steps a cycle (dot size 1, 20 ms) against a bare
page that redraws a 10 x 10 canvas region every 20 ms. The native program's figures for the same
window come from scripts/measure-window.sh.
  scripts/web-bench.py SITE DESIGN_POINTS [SECONDS]"""
import gzip
import os
import re
import sys
import time

sys.argv += [] if len(sys.argv) > 3 else ['5']
SITE, POINTS, SECONDS = sys.argv[1], sys.argv[2], float(sys.argv[3])
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from chromium import Page, Site, center, read_design, wait  # noqa: E402  (the browser suite's own)
from selenium.webdriver.common.keys import Keys  # noqa: E402

DESIGN = read_design(POINTS)

BARE = b"""<!doctype html><title>bare</title><canvas id=c width=100 height=100></canvas><script>
const g = document.getElementById('c').getContext('2d'); let n = 0;
setInterval(() => { g.fillStyle = (n++ % 2) ? '#8b00ae' : '#44ffaf'; g.fillRect(0, 0, 10, 10); }, 20);
</script>"""
HZ = os.sysconf('SC_CLK_TCK')


def chromium_ticks(profile):
    """CPU ticks of every process of the Chromium that uses this profile."""
    total = 0
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            if profile.encode() not in open(f'/proc/{pid}/cmdline', 'rb').read():
                continue
            fields = open(f'/proc/{pid}/stat').read().rsplit(')', 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total


def share_of_core(page, seconds=SECONDS):
    """Chromium's CPU over `seconds`, as a share of one core; and the steps the title counted."""
    steps = lambda: int((re.search(r'  (\d+) Steps', page.title()) or [0, 0])[1])
    t0, c0, s0 = time.monotonic(), chromium_ticks(page.folder), steps()
    time.sleep(seconds)
    t1, c1, s1 = time.monotonic(), chromium_ticks(page.folder), steps()
    return (c1 - c0) / HZ / (t1 - t0), (s1 - s0) / (t1 - t0)


def running(site, steps_key):
    page = Page(site.url)
    page.wait_title(r'Size')
    # From Clear, five Tabs reach the dot-size list (Home: 1), a Shift+Tab the steps list.
    page.click(*center(DESIGN, 'cmdClear'))
    page.keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB, Keys.HOME)
    page.keys(Keys.TAB, modifiers=(Keys.SHIFT,))
    page.keys(steps_key)
    page.click(*center(DESIGN, 'cmdStart'))
    page.wait_title(r'Steps')
    time.sleep(1)  # past the start-up
    return page


def main():
    site = Site(SITE)
    size = sum(len(gzip.compress(open(os.path.join(SITE, name), 'rb').read(), 9)) for name in os.listdir(SITE))
    print(f'the folder: {size / 1e6:.2f} MB gzipped')

    starts = []
    for _ in range(3):
        page = Page('about:blank')
        page.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': """
            new MutationObserver(() => { if (/Size/.test(document.title) && !window.firstCaption)
                window.firstCaption = performance.now(); }).observe(document, {subtree: true, childList: true, characterData: true});"""})
        page.driver.get(site.url)
        starts.append(wait('the first caption', lambda: page.driver.execute_script('return window.firstCaption;')))
        page.quit()
    print('start-up, request to the first caption: ' + ', '.join(f'{ms / 1000:.2f} s' for ms in starts))

    with open(os.path.join(SITE, 'bare-bench.html'), 'wb') as file:
        file.write(BARE)
    try:
        page = Page(site.url + 'bare-bench.html')
        time.sleep(1)
        bare, _ = share_of_core(page)
        page.quit()
    finally:
        os.remove(os.path.join(SITE, 'bare-bench.html'))
    results = {}
    for steps, key in ((1, Keys.HOME), (100000, Keys.END)):
        page = running(site, key)
        results[steps] = share_of_core(page)
        page.quit()
    print(f'bare page: {100 * bare:.0f}% of a core')
    for steps, (cpu, rate) in results.items():
        print(f'{steps} steps a cycle: {100 * cpu:.0f}% of a core, {rate / steps:.1f} cycles/s, {rate / 1e6:.2f} M steps/s')
    print(f'1 step a cycle against the bare page: {results[1][0] / bare:.2f} times')
    extra = (results[100000][0] - results[1][0]) / (results[100000][1] - results[1][1])
    print(f'step cost, (CPU at 100000 - CPU at 1) per step: {1e9 * extra:.1f} ns')
    site.stop()


main()
