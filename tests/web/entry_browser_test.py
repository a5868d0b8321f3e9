#!/usr/bin/python3
"""The round entry of the dashboard in a real browser at phone size (390 x 844, touch), with
the fixture folder of browser_test.py: a whole round entered with the buttons and saved; a
round whose Save finds the server stopped, kept on the phone and saved once the server runs
again; a page of another site that posts a round, refused. Each entry screen passes the
accessibility check of browser_test.py; screenshots go to the shots folder.

Usage: entry_browser_test.py --zelko PATH --shots DIR
Exit status 0 when every check passes, 1 otherwise, 77 when chromium or chromedriver is
missing.
"""

import http.server
import os
import re
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test as shared  # noqa: E402

# The fixture's 1990 file holds five records, so the rounds entered here are 6 and 7. Pine
# is par 4 on every hole: one stroke over on hole 1 makes 73, +1; par everywhere makes 72.
FIRST_SAVED = "Round 6 of 1990: 73, +1 against par."
SECOND_SAVED = "Round 7 of 1990: 72, level par."


def by_css(driver, css):
    from selenium.webdriver.common.by import By
    return driver.find_element(By.CSS_SELECTOR, css)


def button(driver, text):
    from selenium.webdriver.common.by import By
    return driver.find_element(By.XPATH, "//div[@id='entry-app']//button[normalize-space()='%s']" % text)


def wait_for_text(driver, css, text):
    from selenium.webdriver.support.ui import WebDriverWait
    WebDriverWait(driver, 10).until(lambda d: text in by_css(d, css).text)


def phone_size(driver):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})


def audit(driver, name, shots, failures):
    driver.save_screenshot(os.path.join(shots, name + ".png"))
    facts = driver.execute_script(shared.PAGE_FACTS)
    # The anti-forgery token is a hidden input, which no one sees or operates.
    facts["controls"] = [c for c in facts["controls"] if c[0] != "form_token"]
    shared.check_accessibility(name, facts, failures)


def start_server_at(zelko, folder, port):
    """zelko serve on a given port: the same origin as before, so the same storage."""
    import subprocess
    server = subprocess.Popen([zelko, "-C", folder, "serve", "--port", port],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    server.stdout.readline()
    return server


def start_round(driver, origin, shots, failures):
    driver.get(origin + "/enter")
    failures.check(by_css(driver, "form.entry").get_attribute("hidden") is not None,
                   "the plain form gives way to the script")
    audit(driver, "entry-start", shots, failures)
    # The date picker's typing depends on the locale: the value is set as the picker would.
    driver.execute_script("document.querySelector('#entry-app input[type=date]').value = '1990-06-01'")
    button(driver, "Start").click()


def play_holes(driver, shots, failures, over_on_first):
    for hole in range(1, 19):
        wait_for_text(driver, "#entry-app h2", "Hole %d" % hole)
        if hole == 1:
            audit(driver, "entry-hole", shots, failures)
            if over_on_first:
                button(driver, "+").click()
        by_css(driver, "button[aria-label='Putts one more']").click()
        button(driver, "Next hole" if hole < 18 else "Review").click()
    wait_for_text(driver, "#entry-app h2", "Review")


def whole_round(driver, origin, shots, failures):
    start_round(driver, origin, shots, failures)
    play_holes(driver, shots, failures, over_on_first=True)
    failures.check("Total 73, +1 against par" in by_css(driver, "#entry-app").text,
                   "the review shows the total against par")
    audit(driver, "entry-review", shots, failures)
    button(driver, "Save").click()
    wait_for_text(driver, "main", "Saved.")
    failures.check(FIRST_SAVED in by_css(driver, "main").text,
                   "the answer names the round saved: " + by_css(driver, "main").text)
    failures.check(driver.execute_script("return localStorage.getItem('zelko-round')") is None,
                   "a saved round is no longer kept on the phone")
    audit(driver, "entry-saved", shots, failures)


def enter_rounds(run):
    args, failures, work, servers = run.args, run.failures, run.work, run.servers
    folder = os.path.join(work, "data")
    os.mkdir(folder)
    shared.write_fixture(folder)
    with open(os.path.join(folder, "zelko.toml"), "w") as f:
        f.write('details = ["putts", "fairways"]\n' + shared.ZELKO_TOML)
    run.driver = driver = shared.new_browser(os.path.join(work, "profile"))
    phone_size(driver)
    server, address = shared.start_server(args.zelko, folder)
    servers.append(server)
    origin = shared.origin_of(address)
    port = re.search(r":(\d+)$", origin).group(1)

    whole_round(driver, origin, args.shots, failures)

    # The connection cut before Save: the server stopped, then started again.
    start_round(driver, origin, args.shots, failures)
    play_holes(driver, args.shots, failures, over_on_first=False)
    shared.stop_server(servers.pop(), failures)
    button(driver, "Save").click()
    wait_for_text(driver, "#entry-status", "kept on this phone")
    audit(driver, "entry-kept", args.shots, failures)
    failures.check(driver.execute_script("return localStorage.getItem('zelko-round')") is not None,
                   "the round is kept on the phone while the server is away")
    servers.append(start_server_at(args.zelko, folder, port))
    driver.get(origin + "/enter")
    wait_for_text(driver, "#entry-status", "kept on this phone")
    failures.check("Review" in by_css(driver, "#entry-app h2").text,
                   "the kept round comes back at its review")
    button(driver, "Save").click()
    wait_for_text(driver, "main", "Saved.")
    failures.check(SECOND_SAVED in by_css(driver, "main").text,
                   "the kept round is saved: " + by_css(driver, "main").text)

    # A page of another site (another loopback port) that posts a round.
    glf = os.path.join(folder, "1990.GLF")
    size = os.path.getsize(glf)
    page = ('<!DOCTYPE html><html lang="en"><title>x</title><form method="post" '
            'action="%s/enter"><input name="form_token" value="guess"><input name="hole_1" '
            'value="4"><button>Send</button></form></html>' % origin).encode()

    class Page(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.end_headers()
            self.wfile.write(page)

        def log_message(self, *unused):
            pass

    other = http.server.HTTPServer(("127.0.0.1", 0), Page)
    threading.Thread(target=other.serve_forever, daemon=True).start()
    run.closers.append(other.shutdown)
    driver.get("http://127.0.0.1:%d/" % other.server_port)
    shared.follow(driver, by_css(driver, "button"))
    failures.check("Another site" in driver.page_source or "Form expired" in driver.page_source,
                   "a post from another site is refused")
    failures.check(os.path.getsize(glf) == size, "a post from another site writes nothing")
    shared.stop_server(servers.pop(), failures)


def main():
    return shared.run_browser_test("zelko-entry-browser-", enter_rounds)


if __name__ == "__main__":
    sys.exit(main())
