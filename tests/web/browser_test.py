#!/usr/bin/python3
"""The dashboard in a real browser: Debian's chromium, headless, driven by chromedriver
through python3-selenium. It serves a small fixture folder with `zelko serve --port 0`,
opens every page, checks the figures against the fixture (worked out by hand below), that
the browser logged no error and asked nothing of any other host, runs an accessibility check
(headings in order, labelled controls, text alternatives, the contrast of every text's
colours as the stylesheet gives them) and keeps a screenshot of each page in the shots
folder.

Usage: browser_test.py --zelko PATH --shots DIR
Exit status 0 when every check passes, 1 otherwise, 77 when chromium or chromedriver is
missing (the test is then skipped).
"""

import argparse
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import traceback

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

PINE_PAR = [4] * 18
MAPLE_PAR = [4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4]

ZELKO_TOML = """golfer = "Ann & Co"
[[course]]
name = "<b>Pine</b>"
par = [4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]
yards = [400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400]
stroke_index = [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18]
rating = 70.0
slope = 113
[[course.tee]]
name = "White"
rating = 70.0
slope = 113
[[course.tee]]
name = "Blue"
rating = 71.5
slope = 120
[[course]]
name = "Maple Hollow"
par = [4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4]
yards = [350,480,160,390,170,400,380,500,410,520,150,360,400,420,510,140,370,390]
"""


def record(course, number, holes, date):
    """One 74-byte round record: course (20), round number, 18 holes, front, back, total,
    date (10), little-endian."""
    front, back = sum(holes[:9]), sum(holes[9:])
    name = course.encode("ascii").ljust(20)
    return struct.pack("<20s22h10s", name, number, *holes, front, back, front + back,
                       date.encode("ascii"))


# The fixture's 1990: four rounds and a deleted one.
#   1 Pine  04-01-1990  5 on every hole          90
#   2 Pine  04-08-1990  4, but 3 on hole 1       71
#   3 Maple 04-15-1990  par                      72
#   4 Pine  04-22-1990  4 on every hole          72
#   5 Pine  04-29-1990  deleted, 6 on every hole 108
# Season: 4 rounds, 305 strokes, average 76.25, best 71 (round 2).
# Handicap (Pine is rated 70.0 at slope 113; Maple has no rating, so its round cannot count):
# differentials 20.0, 1.0 and 2.0; with three, the lowest one less 2.0 is -1.0: a plus
# index, "+1.0".
# Pine's holes over rounds 1, 2 and 4: hole 1 averages (5 + 3 + 4) / 3 = 4.00, level with
# par, the easiest; holes 2 to 18 average 13 / 3 = 4.33, the hardest being the first, hole 2.
# Round 4's details (below): 4 on every par 4 with 2 putts, so every green in regulation
# (4 - 2 <= 4 - 2): 18 of 18, 36 putts in the round, 2.00 a green; the nine fairways recorded
# all hit; the bunker shot on hole 5 saved (a 4 on a par 4); no green missed to scramble;
# penalties not recorded. Course handicaps at the index -1.0: White 70.0/113 gives
# -1.0 + (70.0 - 72) = -3, "+3"; Blue 71.5/120 gives -1.0 x 120 / 113 + (71.5 - 72) = -1.56,
# "+2".
def write_fixture(folder):
    with open(os.path.join(folder, "YEAR.CFG"), "w") as f:
        f.write("1990")
    with open(os.path.join(folder, "zelko.toml"), "w") as f:
        f.write(ZELKO_TOML)
    first_three = [3] + [4] * 17
    rounds = [record("<b>Pine</b>", 1, [5] * 18, "04-01-1990"),
              record("<b>Pine</b>", 2, first_three, "04-08-1990"),
              record("Maple Hollow", 3, MAPLE_PAR, "04-15-1990"),
              record("<b>Pine</b>", 4, [4] * 18, "04-22-1990"),
              record("<b>Pine</b>", 0, [6] * 18, "04-29-1990")]
    with open(os.path.join(folder, "1990.GLF"), "wb") as f:
        f.write(b"".join(rounds))
    # Round 4 from the White tee: 2 putts on every hole, fairways hit on the front nine, one
    # bunker shot on hole 5; penalties not recorded.
    holes = [(2, 0 if h < 9 else None, None, 1 if h == 4 else None) for h in range(18)]
    with open(os.path.join(folder, "1990.GLX"), "wb") as f:
        f.write(details_file([None, None, None, (rounds[3], 1, holes)]))


# The seasons fixture: two years at one course, Pine rated 72.0 at slope 113, par 4 on every
# hole, stroke indexes 1 to 18, so a differential is the score less 72.
#   1989  1 05-01-1989  5 on every hole                    90
#         2 05-02-1989  5 on every hole                    90
#         3 05-03-1989  5 on every hole                    90
#   1990  1 04-10-1990  5 on every hole                    90
#         2 04-17-1990  5 on holes 1 to 12, 4 on the rest  84
# Three differentials of 18.0 give 18.0 - 2.0 = 16.0 at the end of 1989. 1990's first round
# has a course handicap of 16 (a stroke on stroke indexes 1 to 16): net 74, 16 x 2 + 2 x 1 = 34
# points; four 18.0s give 17.0. The second round at 17: net 67, points 12 x 2 + 5 x 3 + 2 = 41;
# its 12.0 is less than 7 below 17.0 (not exceptional), and the lowest of five, 12.0, is the
# index at the end of 1990: 4.0 better than 1989. 1990's net average (74 + 67) / 2 = 70.5, its
# points (34 + 41) / 2 = 37.5; its average 87.00, 3.00 better, its best 84, 6 better.
# Details: 1989's round 1 2 putts a hole, fairways hit on the front nine and missed left on
# the back nine: no green in
# regulation (5 - 2 > 4 - 2), 0.0%, 36.00 putts, 9 of 18 fairways, 50.0%, no three-putt.
# 1990's round 2 3 putts on hole 1 and 2 on the others, every fairway hit: greens on holes 1
# (5 - 3) and 13 to 18, 7 of 18, 38.9%; 37.00 putts, 100.0% fairways, 1.00 three-putts.
SEASONS_TOML = """golfer = "Ann"
details = ["putts", "fairways"]
[[course]]
name = "Pine"
par = [4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]
yards = [400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400]
stroke_index = [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18]
rating = 72.0
slope = 113
"""


def write_seasons_fixture(folder):
    with open(os.path.join(folder, "YEAR.CFG"), "w") as f:
        f.write("1990")
    with open(os.path.join(folder, "zelko.toml"), "w") as f:
        f.write(SEASONS_TOML)
    fives = [5] * 18
    early = [record("Pine", n, fives, "05-0%d-1989" % n) for n in (1, 2, 3)]
    late = [record("Pine", 1, fives, "04-10-1990"),
            record("Pine", 2, [5] * 12 + [4] * 6, "04-17-1990")]
    for year, rounds in (("1989", early), ("1990", late)):
        with open(os.path.join(folder, year + ".GLF"), "wb") as f:
            f.write(b"".join(rounds))
    front_hit = [(2, 0 if h < 9 else 1, None, None) for h in range(18)]
    every_hit = [(3 if h == 0 else 2, 0, None, None) for h in range(18)]
    with open(os.path.join(folder, "1989.GLX"), "wb") as f:
        f.write(details_file([(early[0], 0, front_hit)]))
    with open(os.path.join(folder, "1990.GLX"), "wb") as f:
        f.write(details_file([None, (late[1], 0, every_hit)]))


def fnv1a(data):
    value = 0xCBF29CE484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return value


def details_file(rounds):
    """The side file of hole details for records 1, 2, ... of a year file: `rounds` holds
    (record bytes, tee, [(putts, fairway, penalties, bunkers)] * 18) or None; a value None is
    not recorded (255), a fairway 0 hit, 1 left, 2 right."""
    data = b"ZELKO hole details\r\n" + struct.pack("<HH8x", 1, 96)
    for entry in rounds:
        if entry is None:
            data += bytes(96)
            continue
        rec, tee, holes = entry
        fingerprint = fnv1a(rec[64:74] + rec[0:20] + rec[22:58])
        data += struct.pack("<QBB6x", fingerprint, 1, tee)
        for hole in holes:
            data += bytes(255 if v is None else v for v in hole)
        data += bytes(8)
    return data


class Failures:
    def __init__(self):
        self.items = []

    def check(self, condition, what):
        if not condition:
            self.items.append(what)
            print("FAILED: " + what, file=sys.stderr)


def start_server(zelko, folder, extra=()):
    server = subprocess.Popen([zelko, "-C", folder, "serve", "--port", "0", *extra],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    address = server.stdout.readline().strip()
    if not re.match(r"http://127\.0\.0\.1:\d+/", address):
        server.kill()
        raise RuntimeError("zelko serve printed %r: %s" % (address, server.stderr.read()))
    return server, address


def stop_server(server, failures):
    server.send_signal(signal.SIGTERM)
    failures.check(server.wait(timeout=10) == 0, "zelko serve ends with status 0 on SIGTERM")


def new_browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + profile, "--window-size=1024,900"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


# What the page shows of its text, its controls and its pictures, for the checks below.
PAGE_FACTS = r"""
const visible = (e) => { const s = getComputedStyle(e);
  return s.display !== 'none' && s.visibility !== 'hidden' && e.getClientRects().length > 0; };
const background = (e) => {
  for (; e; e = e.parentElement) {
    const c = getComputedStyle(e).backgroundColor;
    if (c && c !== 'transparent' && !/rgba\(.*, 0\)$/.test(c)) return c;
  }
  return 'rgb(255, 255, 255)';
};
const texts = [];
for (const e of document.querySelectorAll('body *')) {
  if (!visible(e)) continue;
  const own = Array.from(e.childNodes).filter(n => n.nodeType === 3 && n.textContent.trim());
  if (!own.length) continue;
  const s = getComputedStyle(e);
  const svg = e instanceof SVGElement;
  texts.push({text: own.map(n => n.textContent.trim()).join(' ').slice(0, 40),
              color: svg ? s.fill : s.color, background: background(svg ? e.closest('svg') : e),
              size: parseFloat(s.fontSize), weight: parseInt(s.fontWeight)});
}
const label = (c) => {
  if (c.getAttribute('aria-label')) return c.getAttribute('aria-label');
  if (c.id) { const l = document.querySelector('label[for="' + c.id + '"]'); if (l) return l.textContent; }
  const wrapping = c.closest('label'); if (wrapping) return wrapping.textContent;
  return c.tagName === 'BUTTON' ? c.textContent : '';
};
return {
  lang: document.documentElement.lang,
  title: document.title,
  headings: Array.from(document.querySelectorAll('h1,h2,h3,h4,h5,h6')).map(h => parseInt(h.tagName[1])),
  controls: Array.from(document.querySelectorAll('input,select,textarea,button')).map(c => [c.name || c.tagName, label(c).trim()]),
  images: Array.from(document.querySelectorAll('img')).map(i => i.getAttribute('alt')),
  charts: Array.from(document.querySelectorAll('svg')).map(s => [s.getAttribute('role'), s.getAttribute('aria-label') || '']),
  texts: texts,
  wide: document.documentElement.scrollWidth > window.innerWidth,
};
"""


# Every element of the page measured: those reaching past the page's sides, and texts whose
# boxes overlap the text of another element (neither inside the other).
LAYOUT_FACTS = r"""
const visible = (e) => { const s = getComputedStyle(e);
  return s.display !== 'none' && s.visibility !== 'hidden' && e.getClientRects().length > 0; };
const name = (e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') +
  (typeof e.className === 'string' && e.className ? '.' + e.className.trim().replace(/ +/g, '.') : '');
const width = document.documentElement.clientWidth;
const wide = [];
const boxes = [];
for (const e of document.querySelectorAll('body *')) {
  if (!visible(e) || e.closest('.visually-hidden, title, desc') ||
      e.closest('details:not([open]) > :not(summary)')) continue;
  const r = e.getBoundingClientRect();
  if (r.width === 0 && r.height === 0) continue;
  if (r.left < -0.5 || r.right > width + 0.5)
    wide.push(name(e) + ' ' + Math.round(r.left) + '..' + Math.round(r.right));
  else if (!(e instanceof SVGElement) && e.scrollWidth > e.clientWidth + 1 &&
           getComputedStyle(e).overflowX !== 'visible')
    wide.push(name(e) + ' scrolls: ' + e.scrollWidth + ' in ' + e.clientWidth);
  const own = Array.from(e.childNodes).filter(n => n.nodeType === 3 && n.textContent.trim());
  if (!own.length) continue;
  const text = own.map(n => n.textContent.trim()).join(' ').slice(0, 30);
  if (e instanceof SVGElement) { boxes.push({e: e, text: text, r: r}); continue; }
  for (const node of own) {
    const range = document.createRange();
    range.selectNodeContents(node);
    for (const b of range.getClientRects()) if (b.width > 0) boxes.push({e: e, text: text, r: b});
  }
}
const overlaps = [];
for (let i = 0; i < boxes.length; ++i) for (let j = i + 1; j < boxes.length; ++j) {
  const a = boxes[i], b = boxes[j];
  if (a.e === b.e || a.e.contains(b.e) || b.e.contains(a.e)) continue;
  const w = Math.min(a.r.right, b.r.right) - Math.max(a.r.left, b.r.left);
  const h = Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top);
  if (w > 1 && h > 1) overlaps.push(JSON.stringify(a.text) + ' on ' + JSON.stringify(b.text));
}
return {width: window.innerWidth, inside: width, page: document.documentElement.scrollWidth, wide: wide.slice(0, 5),
        overlaps: overlaps.slice(0, 5)};
"""


def check_layout(driver, name, width, failures):
    facts = driver.execute_script(LAYOUT_FACTS)
    what = "%s at %d px" % (name, width)
    failures.check(facts["width"] == width, what + ": the page is %s px wide" % facts["width"])
    failures.check(facts["page"] <= facts["inside"],
                   what + ": no sideways scrolling (%s px)" % facts["page"])
    failures.check(not facts["wide"], what + ": elements wider than the page: %s" % facts["wide"])
    failures.check(not facts["overlaps"], what + ": texts overlap: %s" % facts["overlaps"])


def rgb(css):
    values = [float(v) for v in re.findall(r"[\d.]+", css)[:3]]
    return values if len(values) == 3 else [0, 0, 0]


def luminance(colour):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    high, low = sorted([luminance(rgb(a)), luminance(rgb(b))], reverse=True)
    return (high + 0.05) / (low + 0.05)


def check_accessibility(name, facts, failures):
    print("%s: %d headings, %d controls, %d charts, %d texts checked" % (
        name, len(facts["headings"]), len(facts["controls"]), len(facts["charts"]),
        len(facts["texts"])))
    failures.check(facts["lang"] == "en", name + ": the page's language is given")
    failures.check(bool(facts["title"]), name + ": the page has a title")
    headings = facts["headings"]
    failures.check(headings[:1] == [1] and headings.count(1) == 1,
                   name + ": one h1, first: %s" % headings)
    for before, after in zip(headings, headings[1:]):
        failures.check(after <= before + 1, name + ": headings in order: %s" % headings)
    for control, label in facts["controls"]:
        failures.check(bool(label), name + ": control %s has a label" % control)
    for alt in facts["images"]:
        failures.check(alt is not None, name + ": an image has its alt text")
    for role, label in facts["charts"]:
        failures.check(role == "img" and len(label) > 20,
                       name + ": a chart is an image with its text alternative: %r" % label)
    for text in facts["texts"]:
        large = text["size"] >= 24 or (text["size"] >= 18.66 and text["weight"] >= 700)
        needed = 3.0 if large else 4.5
        ratio = contrast(text["color"], text["background"])
        failures.check(ratio >= needed, "%s: contrast %.2f of %r (%s on %s)" % (
            name, ratio, text["text"], text["color"], text["background"]))


def browser_errors(driver):
    return [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def requested_urls(driver):
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


def shown_text(driver, element):
    """The text of an element as the eye reads it, without what is there for screen readers
    alone."""
    return driver.execute_script(
        "const c = arguments[0].cloneNode(true);"
        "c.querySelectorAll('.visually-hidden').forEach(h => h.remove());"
        "return c.textContent.trim();", element)


def figure(driver, name):
    from selenium.webdriver.common.by import By
    return driver.find_element(By.CSS_SELECTOR, '[data-figure="%s"]' % name).text


def check_logs(driver, name, origin, failures, missing_path=None):
    """No error in the browser's console (but the 404 of a page that is not there), and no
    request to anywhere but the server."""
    for entry in browser_errors(driver):
        expected = missing_path and (origin + missing_path) in entry["message"] and "404" in entry["message"]
        failures.check(expected, name + ": the browser logged " + entry["message"])
    for url in requested_urls(driver):
        failures.check(url.startswith(origin + "/"), name + ": asked for " + url)


def origin_of(address):
    return re.match(r"http://[^/]+", address).group(0)


def full_page_screenshot(driver, path):
    size = driver.get_window_size()
    height = driver.execute_script("return document.documentElement.scrollHeight")
    driver.set_window_size(size["width"], max(size["height"], height + 140))
    driver.save_screenshot(path)
    driver.set_window_size(size["width"], size["height"])


def follow(driver, element):
    """Clicks a link or button and waits until the page it leads to has replaced this one, so
    that what is checked next is the new page."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
    page = driver.find_element(By.TAG_NAME, "html")
    element.click()
    WebDriverWait(driver, 10).until(lambda _: page_replaced(page))


def page_replaced(page):
    """Whether the page's root element is gone. While the new page comes in, chromedriver may
    answer a question about the old element with an unknown error that its node no longer
    belongs to the document, rather than that the element is stale: both mean it is gone."""
    from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
    try:
        page.is_enabled()
        return False
    except StaleElementReferenceException:
        return True
    except WebDriverException as error:
        if "does not belong to the document" in str(error):
            return True
        raise


def visit(driver, address, path, name, shots, failures, missing=False):
    driver.get(origin_of(address) + path if path else address)
    full_page_screenshot(driver, os.path.join(shots, name + ".png"))
    check_logs(driver, name, origin_of(address), failures, path if missing else None)
    check_accessibility(name, driver.execute_script(PAGE_FACTS), failures)


def check_pages(driver, address, shots, failures):
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select

    visit(driver, address, "/", "season", shots, failures)
    failures.check(driver.title == "Season 1990 - ZELKO GOLFER", "season: title " + driver.title)
    failures.check(figure(driver, "rounds") == "4", "season: 4 rounds")
    failures.check(figure(driver, "average") == "76.25", "season: average 76.25")
    failures.check(figure(driver, "best") == "71", "season: best 71")
    failures.check(figure(driver, "index") == "+1.0", "season: index +1.0")
    failures.check(driver.find_element(By.CSS_SELECTOR, ".golfer").text == "Ann & Co",
                   "season: the golfer's name as written")
    failures.check("<b>Pine</b>" in driver.find_element(By.TAG_NAME, "main").text,
                   "season: the course's name shown as text")
    for name, value in [("details-putts", "36.00"), ("details-putts-per-green", "2.00"),
                        ("details-greens", "100.0%"), ("details-fairways", "100.0%"),
                        ("details-sand-saves", "100.0%"), ("details-scrambling", "-"),
                        ("details-penalties", "-")]:
        failures.check(figure(driver, name) == value,
                       "season: %s %s, shown %s" % (name, value, figure(driver, name)))
    # The bests: round 2's 71 and its front nine of 35 (3 then eight 4s), its birdie and its
    # 18 holes at par or better (round 3 also has 18, later); round 4's 36 putts and 18 greens;
    # round 1's 90 the first under 100, round 2's 71 the first under 90 and 80.
    for name, value in [("best-best_18", "71"), ("best-best_nine", "35"),
                        ("best-fewest_putts", "36 putts"), ("best-most_greens", "18 greens"),
                        ("best-most_birdies", "1 birdie"), ("best-longest_run", "18 holes"),
                        ("best-first_under_100", "90"), ("best-first_under_90", "71"),
                        ("best-first_under_80", "71")]:
        failures.check(figure(driver, name) == value,
                       "season: %s %s, shown %s" % (name, value, figure(driver, name)))
    charts = [c.get_attribute("aria-label").split(":")[0]
              for c in driver.find_elements(By.CSS_SELECTOR, "svg.chart")]
    failures.check(charts == ["Total of each round", "Share of the holes played",
                              "Greens in regulation", "Putts per round"],
                   "season: the charts %s" % charts)

    visit(driver, address, "/rounds", "rounds", shots, failures)
    round_of = lambda row: row.find_element(By.TAG_NAME, "a").get_attribute("href").split("/")[-1]
    rows = driver.find_elements(By.CSS_SELECTOR, "table.rounds tbody tr")
    failures.check([round_of(r) for r in rows] == ["4", "3", "2", "1"], "rounds: newest first")
    # Round 4 from the White tee: 72, level, 36 putts, every green, a differential of
    # (72 - 70.0) x 113 / 113 = 2.0; round 3 at Maple, which has no rating, none.
    cells = [[c.text for c in r.find_elements(By.CSS_SELECTOR, "th,td")] for r in rows]
    failures.check(cells[0] == ["04-22-1990", "<b>Pine</b>", "White", "72", "0", "36", "18 of 18",
                                "2.0"] and cells[1][7] == "-", "rounds: round 4's line %s" % cells[:2])
    # Sorted by the total, the lowest first; round 4's 72 before round 3's, the newer first.
    follow(driver, driver.find_element(By.LINK_TEXT, "Total"))
    check_logs(driver, "rounds", origin_of(address), failures)
    rows = driver.find_elements(By.CSS_SELECTOR, "table.rounds tbody tr")
    failures.check([round_of(r) for r in rows] == ["2", "4", "3", "1"], "rounds: by the total")
    follow(driver, driver.find_element(By.LINK_TEXT, "Total"))
    rows = driver.find_elements(By.CSS_SELECTOR, "table.rounds tbody tr")
    failures.check([round_of(r) for r in rows] == ["1", "4", "3", "2"],
                   "rounds: by the total, the highest first")
    follow(driver, rows[3].find_element(By.TAG_NAME, "a"))
    check_logs(driver, "rounds", origin_of(address), failures)
    failures.check(driver.current_url.endswith("/round/1990/2"), "rounds: a round links its card")

    visit(driver, address, "/round/1990/2", "scorecard", shots, failures)
    failures.check(figure(driver, "total") == "71", "scorecard: total 71")
    first = driver.find_element(By.CSS_SELECTOR, "table.scorecard.across td.stroke")
    failures.check("birdie" in first.get_attribute("class") and shown_text(driver, first) == "3"
                   and "(birdie)" in first.get_attribute("textContent"),
                   "scorecard: hole 1's 3 marked and named a birdie: " + first.text)
    mark = first.find_element(By.CSS_SELECTOR, ".mark")
    failures.check(mark.value_of_css_property("border-top-left-radius") != "0px" and
                   mark.value_of_css_property("border-top-style") == "solid",
                   "scorecard: a birdie circled")
    failures.check(first.value_of_css_property("color") == "rgba(170, 0, 0, 1)",
                   "scorecard: under par in the keeper's red")
    links = {a.text: a.get_attribute("href")
             for a in driver.find_elements(By.CSS_SELECTOR, "nav.round-links a")}
    failures.check(links.get("Previous round (1)", "").endswith("/round/1990/1") and
                   links.get("Next round (3)", "").endswith("/round/1990/3") and
                   links.get("All rounds", "").endswith("/rounds"),
                   "scorecard: the previous and next round and the list: %s" % links)

    visit(driver, address, "/round/1990/4", "scorecard-details", shots, failures)
    failures.check(figure(driver, "tee") == "White (rating 70.0, slope 113)",
                   "details: the tee " + figure(driver, "tee"))
    card = driver.find_element(By.CSS_SELECTOR, "table.scorecard.across")
    headings = [c.text for c in card.find_elements(By.CSS_SELECTOR, "thead th")]
    failures.check(headings == [str(h) for h in range(1, 10)] + ["Out"] +
                   [str(h) for h in range(10, 19)] + ["In", "Total"], "details: the columns")
    rows = {r.find_element(By.TAG_NAME, "th").text:
            [shown_text(driver, c) for c in r.find_elements(By.TAG_NAME, "td")]
            for r in card.find_elements(By.CSS_SELECTOR, "tbody tr")}
    nines = lambda front, out, back, inward, total: [front] * 9 + [out] + [back] * 9 + [inward, total]
    failures.check(rows.get("Stroke index") == [str(h) for h in range(1, 10)] + [""] +
                   [str(h) for h in range(10, 19)] + ["", ""], "details: the stroke index")
    failures.check(rows.get("Strokes") == nines("4", "36", "4", "36", "72"), "details: strokes")
    failures.check(rows.get("Putts") == nines("2", "18", "2", "18", "36"), "details: putts")
    failures.check(rows.get("Fairway") == nines("hit", "9 of 9", "", "", "9 of 9"),
                   "details: fairways hit on the front nine: %s" % rows.get("Fairway"))
    failures.check(rows.get("Green in regulation") == nines("yes", "9 of 9", "yes", "9 of 9",
                                                            "18 of 18"), "details: greens")
    failures.check(rows.get("Bunker shots", [""] * 5)[4] == "1", "details: the bunker shot")
    failures.check("Penalties" not in rows, "details: no row of what was not recorded")

    visit(driver, address, "/round/1990/5", "deleted", shots, failures)
    failures.check("deleted" in figure(driver, "deleted"), "deleted: says it is deleted")

    visit(driver, address, "/handicap", "handicap", shots, failures)
    failures.check(figure(driver, "index") == "+1.0", "handicap: index +1.0")
    counted = driver.find_elements(By.CSS_SELECTOR, "tr.counted")
    failures.check(len(counted) == 1 and "04-08-1990" in counted[0].text,
                   "handicap: the one counted differential is round 2's")
    failures.check("Maple Hollow" in driver.find_element(By.CSS_SELECTOR, "ul.excluded").text,
                   "handicap: Maple's round cannot count")
    tees = [[c.text for c in r.find_elements(By.CSS_SELECTOR, "th,td")]
            for r in driver.find_elements(By.CSS_SELECTOR, "table.tees tbody tr")]
    # the course's own rating first: rounds entered without a tee count with it
    failures.check(tees == [["<b>Pine</b>", "", "70.0", "113", "+3"],
                            ["<b>Pine</b>", "White", "70.0", "113", "+3"],
                            ["<b>Pine</b>", "Blue", "71.5", "120", "+2"]],
                   "handicap: the course handicap of every tee: %s" % tees)
    # The next round: with three differentials none drops out; a fourth below 0.0 (the
    # lowest of four less 1.0 below -1.0) lowers the index: White 70.0/113 at 69 (-1.0), Blue
    # 71.5/120 at 71 ((71 - 71.5) x 113 / 120 = -0.47, -0.5) but not at 72 (+0.5).
    targets = [[c.text for c in r.find_elements(By.CSS_SELECTOR, "th,td")]
               for r in driver.find_elements(By.CSS_SELECTOR, "table.targets tbody tr")]
    failures.check(targets == [["<b>Pine</b>", "", "69 or better"],
                               ["<b>Pine</b>", "White", "69 or better"],
                               ["<b>Pine</b>", "Blue", "71 or better"]],
                   "handicap: the score that lowers the index: %s" % targets)
    failures.check("none drops out" in driver.find_element(By.TAG_NAME, "main").text,
                   "handicap: no differential drops out of a record of three")

    visit(driver, address, "/course/1", "course", shots, failures)
    failures.check(figure(driver, "hardest") == "hole 2 (+0.33 over par)", "course: hardest")
    failures.check(figure(driver, "easiest") == "hole 1 (0.00 over par)", "course: easiest")
    holes = driver.find_elements(By.CSS_SELECTOR, "table.hole-details tbody tr")
    failures.check(len(holes) == 18 and holes[4].text.split() ==
                   ["5", "4", "2.00", "(1)", "100.0%", "(1)", "100.0%", "(1)", "-", "(0)",
                    "100.0%", "(1)", "-", "(0)"], "course: hole 5's details")

    # Maple has no stroke indexes: no net score is guessed there.
    visit(driver, address, "/course/2", "course-2", shots, failures)
    failures.check("None here: the course has no stroke indexes in zelko.toml." in
                   driver.find_element(By.TAG_NAME, "main").text, "course 2: no net scores")

    origin = origin_of(address)
    documents = {}
    for path in ["/api/stats", "/api/handicap", "/api/rounds"]:
        driver.get(origin + path)
        check_logs(driver, path, origin, failures)
        documents[path] = json.loads(driver.find_element(By.TAG_NAME, "body").text)
    stats = documents["/api/stats"]
    failures.check(stats["rounds"] == 4 and stats["average"] == 76.25, "api/stats: the figures")
    failures.check(documents["/api/handicap"]["index_text"] == "+1.0", "api/handicap: +1.0")
    failures.check(len(documents["/api/rounds"]["rounds"]) == 4, "api/rounds: four rounds")

    visit(driver, address, "/nothing", "not-found", shots, failures, missing=True)
    follow(driver, driver.find_element(By.LINK_TEXT, "Back to the season"))
    check_logs(driver, "not found", origin, failures)
    failures.check(driver.title.startswith("Season"), "not found: the link home")

    # The filter bar is a plain form: every year, then a course.
    driver.get(origin + "/")
    Select(driver.find_element(By.ID, "filter-year")).select_by_value("all")
    Select(driver.find_element(By.ID, "filter-course")).select_by_value("2")
    follow(driver, driver.find_element(By.CSS_SELECTOR, "form.filters button"))
    check_logs(driver, "filter", origin, failures)
    failures.check(driver.title == "Season of every year, Maple Hollow - ZELKO GOLFER",
                   "filter: " + driver.title)
    failures.check(figure(driver, "rounds") == "1", "filter: one round at Maple Hollow")

    # The narrowest phone's width, a phone's and a desktop's: every element of every page
    # inside the page, no text over another's. At a phone's width the cards stand in one column and the scorecard's
    # holes run down.
    pages = [("/", "season"), ("/rounds", "rounds"), ("/round/1990/2", "scorecard"),
             ("/round/1990/4", "scorecard-details"), ("/round/1990/5", "deleted"),
             ("/handicap", "handicap"), ("/course/1", "course"), ("/course/2", "course-2"),
             ("/round/1990/99", "no-round"), ("/nothing", "not-found")]
    for width in [320, 390, 1280]:
        driver.set_window_size(width, 900)
        for path, name in pages:
            driver.get(origin + path)
            missing = path if name in ("no-round", "not-found") else None
            check_logs(driver, name, origin, failures, missing)
            check_layout(driver, name, width, failures)
            full_page_screenshot(driver, os.path.join(shots, "%s-%d.png" % (name, width)))
    driver.set_window_size(390, 900)
    driver.get(origin + "/")
    cards = driver.find_elements(By.CSS_SELECTOR, ".card")
    failures.check(len({c.location["x"] for c in cards}) == 1, "phone: the cards in one column")
    driver.get(origin + "/round/1990/4")
    check_logs(driver, "phone", origin, failures)
    down = driver.find_element(By.CSS_SELECTOR, "table.scorecard.down")
    headings = [c.text for c in down.find_elements(By.CSS_SELECTOR, "thead th")]
    failures.check(headings == ["Hole", "Par", "SI", "Score", "Putts", "GIR", "FW"],
                   "phone: the card's columns down: %s" % headings)
    rows = [[shown_text(driver, c) for c in r.find_elements(By.CSS_SELECTOR, "th,td")]
            for r in down.find_elements(By.CSS_SELECTOR, "tbody tr")]
    failures.check(len(rows) == 21 and rows[0] == ["1", "4", "1", "4", "2", "yes", "hit"] and
                   rows[9] == ["Out", "36", "", "36", "18", "9 of 9", "9 of 9"] and
                   rows[20] == ["Total", "72", "", "72", "36", "18 of 18", "9 of 9"],
                   "phone: the holes down with Out and Total: %s" % [rows[0], rows[9], rows[20]])
    driver.set_window_size(1024, 900)


def bar_titles(driver, chart_id):
    from selenium.webdriver.common.by import By
    chart = driver.find_element(By.XPATH, '//*[@id="%s-title"]/..' % chart_id)
    return [t.get_attribute("textContent") for t in chart.find_elements(By.CSS_SELECTOR, "rect title")]


def card_note(driver, name):
    from selenium.webdriver.common.by import By
    return driver.find_element(
        By.XPATH, '//*[@data-figure="%s"]/following-sibling::p[@class="card-note"]' % name).text


def check_seasons(driver, address, shots, failures):
    from selenium.webdriver.common.by import By
    origin = origin_of(address)
    visit(driver, address, "/", "seasons", shots, failures)
    for name, value, note in [
            ("rounds", "2", "1 fewer than 1989"), ("average", "87.00", "3.00 better than 1989"),
            ("index", "12.0", "an estimate from every year; 12.0 at the end of 1990, 4.0 better than 1989"),
            ("net-average", "70.5", "over 2 of 2 rounds, with the index in force on the day"),
            ("points", "37.5", "over 2 of 2 rounds, with the index in force on the day")]:
        failures.check(figure(driver, name) == value and card_note(driver, name) == note,
                       "seasons: %s %s, %s: shown %s, %s" % (
                           name, value, note, figure(driver, name), card_note(driver, name)))
    failures.check(card_note(driver, "best").endswith("; 6 better than 1989"), "seasons: best")
    charts = [c.get_attribute("aria-label").split(":")[0]
              for c in driver.find_elements(By.CSS_SELECTOR, ".small-charts svg.chart")]
    failures.check(charts == ["Average by season", "Index at each season's end",
                              "Greens in regulation by season", "Putts per round by season",
                              "Fairways hit by season", "Three-putts per round by season"],
                   "seasons: a chart a figure: %s" % charts)
    for chart_id, titles in [("years-average", ["1989: 90.00", "1990: 87.00"]),
                             ("years-index", ["1989: 16.0", "1990: 12.0"]),
                             ("years-greens", ["1989: 0.0%", "1990: 38.9%"]),
                             ("years-putts", ["1989: 36.00", "1990: 37.00"]),
                             ("years-fairways", ["1989: 50.0%", "1990: 100.0%"]),
                             ("years-three-putts", ["1989: 0.00", "1990: 1.00"])]:
        shown = bar_titles(driver, chart_id)
        failures.check(shown == titles, "seasons: %s's bars %s: %s" % (chart_id, titles, shown))
    for chart in driver.find_elements(By.CSS_SELECTOR, ".small-charts figure"):
        axis = [t.text for t in chart.find_elements(By.CSS_SELECTOR, "text.axis-title")]
        legend = chart.find_elements(By.CSS_SELECTOR, "ul.legend li")
        failures.check(len(axis) == 2 and all(axis) and len(legend) == 1 and legend[0].text,
                       "seasons: each small chart's axis titles and legend: %s" % axis)

    visit(driver, address, "/?year=1989", "seasons-1989", shots, failures)
    failures.check(card_note(driver, "index").endswith("; first season"),
                   "seasons: 1989 the first season: " + card_note(driver, "index"))
    failures.check(not driver.find_elements(By.CSS_SELECTOR, '[data-figure="net-average"]'),
                   "seasons: 1989 no net card")
    failures.check("No net score for 3 rounds: no handicap index in force on the day." in
                   driver.find_element(By.TAG_NAME, "main").text, "seasons: 1989 says why")

    visit(driver, address, "/course/1", "seasons-course", shots, failures)
    rows = [[c.text for c in r.find_elements(By.CSS_SELECTOR, "th,td")]
            for r in driver.find_elements(By.CSS_SELECTOR, "table.net tbody tr")]
    failures.check(rows == [["Of 18 holes", "2", "70.5", "37.5"]], "seasons: the course's net %s" % rows)

    driver.get(origin + "/api/years")
    years = json.loads(driver.find_element(By.TAG_NAME, "body").text)["years"]
    failures.check([list(y)[-3:] for y in years] == [["net_rounds", "average_net", "average_points"]] * 2
                   and years[1]["average_net"] == 70.5 and years[1]["average_points"] == 37.5
                   and years[0]["net_rounds"] == 0, "api/years: the net figures after the others")
    driver.get(origin + "/api/course/1")
    course = json.loads(driver.find_element(By.TAG_NAME, "body").text)
    failures.check(list(course)[-1] == "net_scores" and
                   course["net_scores"]["eighteen_holes"] ==
                   {"rounds": 2, "average_net": 70.5, "average_points": 37.5},
                   "api/course: the net scores last: %s" % course.get("net_scores"))

    pages = [("/", "seasons"), ("/?year=1989", "seasons-1989"), ("/?year=all", "seasons-all"),
             ("/course/1", "seasons-course")]
    for width in [320, 390, 1280]:
        driver.set_window_size(width, 900)
        for path, name in pages:
            driver.get(origin + path)
            check_logs(driver, name, origin, failures)
            check_layout(driver, name, width, failures)
            full_page_screenshot(driver, os.path.join(shots, "%s-%d.png" % (name, width)))
    driver.set_window_size(1024, 900)


def check_token(driver, address, shots, failures):
    from selenium.webdriver.common.by import By
    visit(driver, address, "", "token", shots, failures)
    failures.check("token" not in driver.current_url, "token: taken out of the address")
    failures.check(figure(driver, "rounds") == "4", "token: the season shown")
    follow(driver, driver.find_element(By.LINK_TEXT, "Rounds"))
    check_logs(driver, "token", origin_of(address), failures)
    failures.check(len(driver.find_elements(By.CSS_SELECTOR, "table.rounds tbody tr")) == 4,
                   "token: its cookie lets the links work")


class Run:
    """What one browser test holds while it runs: its options, its failed checks, its work
    folder, the browser, the servers started and whatever else must be closed at the end."""

    def __init__(self, args, work):
        self.args = args
        self.failures = Failures()
        self.work = work
        self.driver = None
        self.servers = []
        self.closers = []


def run_browser_test(prefix, body):
    """Takes --zelko and --shots, skips (77) where chromium is missing, and runs body(run) in a
    fresh work folder; whatever it started is closed however it ends. Returns the exit status:
    1 if a check failed or the body did not run to its end."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--zelko", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    if not (os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)):
        print("chromium or chromedriver is not installed: skipped")
        return 77
    os.makedirs(args.shots, exist_ok=True)
    run = Run(args, tempfile.mkdtemp(prefix=prefix))
    try:
        body(run)
    except Exception:
        traceback.print_exc()
        run.failures.check(False, "the test ran to its end")
    finally:
        for close in run.closers:
            close()
        if run.driver is not None:
            run.driver.quit()
        for server in run.servers:
            server.kill()
        shutil.rmtree(run.work, ignore_errors=True)
    print("screenshots in " + args.shots)
    print("%d failed checks" % len(run.failures.items))
    return 1 if run.failures.items else 0


def check_everything(run):
    zelko, shots, failures, servers = run.args.zelko, run.args.shots, run.failures, run.servers
    folder = os.path.join(run.work, "data")
    os.mkdir(folder)
    write_fixture(folder)
    run.driver = driver = new_browser(os.path.join(run.work, "profile"))
    # What the browser asked for on its own while starting is not the dashboard's.
    driver.get("about:blank")
    browser_errors(driver)
    requested_urls(driver)
    server, address = start_server(zelko, folder)
    servers.append(server)
    check_pages(driver, address, shots, failures)
    stop_server(servers.pop(), failures)
    seasons = os.path.join(run.work, "seasons")
    os.mkdir(seasons)
    write_seasons_fixture(seasons)
    server, address = start_server(zelko, seasons)
    servers.append(server)
    check_seasons(driver, address, shots, failures)
    stop_server(servers.pop(), failures)
    server, address = start_server(zelko, folder, ["--listen", "127.0.0.1"])
    servers.append(server)
    check_token(driver, address, shots, failures)
    stop_server(servers.pop(), failures)


def main():
    return run_browser_test("zelko-browser-", check_everything)


if __name__ == "__main__":
    sys.exit(main())
