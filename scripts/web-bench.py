#!/usr/bin/python3
"""Measures the browser build in one engine on this machine (headless Chromium, or WebKit or
Firefox in an X server of their own, as the browser suite drives them), each figure beside a
baseline taken in the same run: the folder's size gzipped, the start-up (from the driver's request
for the page to the window's first caption, as the driver sees it), the cycles a second at the top
setting, and the CPU of all of the browser's processes (with its X server's) with the program at 1
and at 100000 steps a cycle (dot size 1, 20 ms) against a bare page in the same engine that redraws
a 10 x 10 canvas region every 20 ms. With --native, each round also measures the
native program (with its X server) in the same window by scripts/measure-window.sh. Rounds
alternate the pages, so that a change in the machine's load falls on all of them; the median of
the rounds is reported beside each round's figures.
  scripts/web-bench.py SITE DESIGN_POINTS [--engine chromium|webkit|firefox] [--seconds S] [--rounds N]
                       [--native VEMMICK]"""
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
arguments.add_argument('--engine', choices=('chromium', 'webkit', 'firefox'), default='chromium')
ARGS = arguments.parse_args()
SITE, POINTS, SECONDS = ARGS.site, ARGS.design_points, ARGS.seconds
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from chromium import Chromium  # noqa: E402  (the browser suite's own)
from firefox import Firefox  # noqa: E402
from pages import Site, center, read_design, wait  # noqa: E402
from webkit import WebKit  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

DESIGN = read_design(POINTS)
Page = {'chromium': Chromium, 'webkit': WebKit, 'firefox': Firefox}[ARGS.engine]

BARE = b"""<!doctype html><title>bare</title><canvas id=c width=100 height=100></canvas><script>
const g = document.getElementById('c').getContext('2d'); let n = 0;
setInterval(() => { g.fillStyle = (n++ % 2) ? '#8b00ae' : '#44ffaf'; g.fillRect(0, 0, 10, 10); }, 20);
</script>"""
HZ = os.sysconf('SC_CLK_TCK')


def ticks(page):
    """CPU ticks of every process of the page's browser, its driver and X server with it."""
    used, parent = {}, {}
    for pid in map(int, filter(str.isdigit, os.listdir('/proc'))):
        try:
            fields = open(f'/proc/{pid}/stat').read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        parent[pid], used[pid] = int(fields[1]), int(fields[11]) + int(fields[12])
    counted, more = set(), set(page.processes())
    while more:
        counted |= more
        more = {pid for pid, up in parent.items() if up in more} - counted
    return sum(used.get(pid, 0) for pid in counted)


def share_of_core(page, counted=True, seconds=SECONDS):
    """The browser's CPU over about `seconds`, as a share of one core; and the steps a second where
    the title counts them. A run writes its title twice a second: the window opens and closes as
    it changes, so that the steps it shows are those of that moment."""
    def fresh():
        old = page.title()
        if counted:
            wait('the title to change', lambda: page.title() != old)
        steps = int(re.search(r'  (\d+) Steps', page.title())[1]) if counted else 0
        return time.monotonic(), ticks(page), steps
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
        begun = time.monotonic()
        page.driver.get(site.url)
        page.wait_title(r'Size')
        starts.append(time.monotonic() - begun)
        page.quit()
    print(f'{ARGS.engine}, start-up, request to the first caption: ' + ', '.join(f'{s:.2f} s' for s in starts))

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
