#!/usr/bin/python3
"""Measures how long a save of the animation holds up the browser's one thread, in headless
Chromium on this machine: a run of the top setting (100000 steps every 20 ms, dot size 1) on a
page of WIDTH x HEIGHT, paused after SECONDS, then saved as an animation (as a download). Reports
the longest gap between two of the page's animation frames while the save ran (what a user sees
as the page standing still), and beside it the longest gap in as long a time of the paused page
doing nothing, the baseline; also the longest task Chromium counts as long (over 50 ms).
  scripts/web-save-slices.py SITE DESIGN_POINTS [--size 1920x1080] [--seconds S]"""
import argparse
import os
import sys
import time

arguments = argparse.ArgumentParser()
arguments.add_argument('site')
arguments.add_argument('design_points')
arguments.add_argument('--size', default='1920x1080')
arguments.add_argument('--seconds', type=float, default=30)
ARGS = arguments.parse_args()
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from chromium import Chromium as Page  # noqa: E402  (the browser suite's own)
from pages import Site, center, read_design  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

DESIGN = read_design(ARGS.design_points)
WIDTH, HEIGHT = map(int, ARGS.size.split('x'))
# Keeps the longest gap between animation frames and the longest long task from when it is called.
WATCH = """
    window.watched = {gap: 0, task: 0};
    let last = performance.now();
    const frame = now => { window.watched.gap = Math.max(window.watched.gap, now - last); last = now; requestAnimationFrame(frame); };
    requestAnimationFrame(frame);
    new PerformanceObserver(list => list.getEntries().forEach(entry =>
        window.watched.task = Math.max(window.watched.task, entry.duration))).observe({type: 'longtask'});"""


def main():
    site = Site(ARGS.site)
    page = Page(site.url, width=WIDTH, height=HEIGHT)
    try:
        page.wait_title(r'Size')
        for control, key in (('cboSteps', Keys.END), ('cboDotSize', Keys.HOME)):
            page.click(*center(DESIGN, control))
            page.keys(key, Keys.ENTER)
        page.click(*center(DESIGN, 'cmdStart'))
        page.wait_title('Steps')
        time.sleep(ARGS.seconds)  # the run's length is what is measured against
        page.click(*center(DESIGN, 'chkPause'))
        caption = page.title()
        page.driver.execute_script(WATCH)
        started = time.monotonic()
        page.keys('s', modifiers=(Keys.CONTROL, Keys.SHIFT))
        page.download('vemmick.gif')
        took = time.monotonic() - started
        saving = page.driver.execute_script('return window.watched;')
        page.driver.execute_script(WATCH)
        time.sleep(took)
        idle = page.driver.execute_script('return window.watched;')
        size = os.path.getsize(os.path.join(page.downloads, 'vemmick.gif'))
        print(f'{caption}; page {WIDTH} x {HEIGHT}; the save took {took:.1f} s, {size / 1e6:.1f} MB')
        print(f'longest gap between frames: {saving["gap"]:.0f} ms while saving, {idle["gap"]:.0f} ms idle')
        print(f'longest long task while saving: {saving["task"]:.0f} ms (0: none over 50 ms)')
    finally:
        page.quit()
        site.stop()


main()
