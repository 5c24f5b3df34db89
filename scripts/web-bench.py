#!/usr/bin/python3
"""Measures the browser build in headless Chromium on this machine, each figure beside a baseline
taken in the same run: the folder's size gzipped, the start-up (from the page's request to the
window's first caption), the cycles a second at the top setting, and the CPU of all of Chromium's
processes with the program at 1 and at 100000 steps a cycle (dot size 1, 20 ms) against a bare
page that redraws a 10 x 10 canvas region every 20 ms. With --native, each round also measures the
native program (with its X server) in the same window by scripts/measure-window.sh. Rounds
alternate the pages, so that a change in the machine's load falls on all of them; the median of
the rounds is reported beside each round's figures.
  scripts/web-bench.py SITE DESIGN_POINTS [--seconds S] [--rounds N] [--native VEMMICK]"""
import argparse
import gzip
import os
import re
import statistics
import subprocess
import sys
import time

arguments = argparse.ArgumentParser()
arguments.add_argument('site')
arguments.add_argument('design_points')
arguments.add_argument('--seconds', type=float, default=5)
arguments.add_argument('--rounds', type=int, default=1)
arguments.add_argument('--native')
ARGS = arguments.parse_args()
SITE, POINTS, SECONDS = ARGS.site, ARGS.design_points, ARGS.seconds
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


def share_of_core(page, counted=True, seconds=SECONDS):
    """Chromium's CPU over about `seconds`, as a share of one core; and the steps a second where
    the title counts them. A run writes its title twice a second: the window opens and closes as
    it changes, so that the steps it shows are those of that moment."""
    def fresh():
        old = page.title()
        if counted:
            wait('the title to change', lambda: page.title() != old)
        steps = int(re.search(r'  (\d+) Steps', page.title())[1]) if counted else 0
        return time.monotonic(), chromium_ticks(page.folder), steps
    t0, c0, s0 = fresh()
    time.sleep(seconds)
    t1, c1, s1 = fresh()
    return (c1 - c0) / HZ / (t1 - t0), (s1 - s0) / (t1 - t0)


def native(steps):
    """The native program's share of a core with its X server's, and its steps a second, at `steps`
    a cycle in the same window."""
    out = subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), 'measure-window.sh'), ARGS.native,
                          '900', '557', str(steps), str(SECONDS)], capture_output=True, text=True, check=True).stdout
    found = re.search(r'([\d.]+) cycles/s, program ([\d.]+)% of a core.*X server ([\d.]+)%', out)
    return (float(found[2]) + float(found[3])) / 100, float(found[1]) * steps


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


def report(f):
    line = (f"bare page {100 * f['bare']:.0f}%, 1 step a cycle {100 * f[1]:.0f}% ({f['ratio']:.2f} times the bare page), "
            f"100000 steps {100 * f[100000]:.0f}% at {f['rate100000'] / 1e6:.2f} M steps/s; "
            f"a step {1e9 * f['step']:.1f} ns")
    if 'native' in f:
        line += f" against the native program's {1e9 * f['native']:.1f} ns ({f['stepratio']:.2f} times)"
    return line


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
    rounds = []
    try:
        for _ in range(ARGS.rounds):
            page = Page(site.url + 'bare-bench.html')
            time.sleep(1)
            bare, _ = share_of_core(page, counted=False)
            page.quit()
            figures = {'bare': bare}
            for steps, key in ((1, Keys.HOME), (100000, Keys.END)):
                page = running(site, key)
                figures[steps], figures[f'rate{steps}'] = share_of_core(page)
                page.quit()
            figures['ratio'] = figures[1] / bare
            figures['step'] = (figures[100000] - figures[1]) / (figures['rate100000'] - figures['rate1'])
            if ARGS.native:
                (one, one_rate), (top, top_rate) = native(1), native(100000)
                figures['native'] = (top - one) / (top_rate - one_rate)
                figures['stepratio'] = figures['step'] / figures['native']
            rounds.append(figures)
            print(report(figures), flush=True)
    finally:
        os.remove(os.path.join(SITE, 'bare-bench.html'))
    if len(rounds) > 1:
        print('median: ' + report({key: statistics.median(r[key] for r in rounds) for key in rounds[0]}))
    site.stop()


main()
