#!/usr/bin/python3
"""Walks Panuvo by keyboard under the Orca screen reader and prints what Orca
spoke, one line a stop: "stop: [language] utterance | [language] ...".

The walk, in LANGUAGE (fr, de or nl; the program starts in French and the
selector switches first): 250 typed in the first amount field, Tab away and
Shift+Tab back, 1.5 in the second and Return, the Calculate button, a
recipe from the recipe window, 12 pieces of 80 g in the multiplication
window, Ctrl+Z, then the selector to the next language, Ctrl+Z and
Ctrl+Shift+Z of that switch.

Runs inside the session that scripts/screen-reader-speech sets up, where
speech-dispatcher writes each utterance to LOG as "language<TAB>text".
Usage: screen_reader_speech.py PROGRAM LOG TMPDIR LANGUAGE
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

QUIET = 0.8  # s without a new utterance that ends a stop
LONGEST_STOP = 10  # s
START = 40  # s for Orca, and for the program with its start-up notices


class Speech:
    """The utterances in the log, read as they come."""

    def __init__(self, path):
        self.path = path
        self.read = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.read)
            text = log.read()
        end = text.rfind("\n") + 1
        self.read += len(text[:end].encode("utf-8"))
        return [line for line in text[:end].split("\n") if line]

    def until_quiet(self, first_within=LONGEST_STOP):
        """What is spoken until QUIET passes with nothing new, after the
        first utterance or after `first_within` without any."""
        heard = []
        start = last = time.monotonic()
        while True:
            new = self.lines()
            now = time.monotonic()
            if new:
                heard += new
                last = now
            quiet_for = QUIET if heard else first_within
            if now - last >= quiet_for or now - start >= LONGEST_STOP + first_within:
                return heard
            time.sleep(0.05)

    def until_said(self, words, within=LONGEST_STOP):
        """What is spoken until `words` has been, and QUIET after it; or all
        that is spoken in `within` when `words` never comes."""
        heard = []
        end = time.monotonic() + within
        while time.monotonic() < end:
            heard += self.lines()
            if any(words in line for line in heard):
                return heard + self.until_quiet(QUIET)
            time.sleep(0.05)
        return heard

    def until_heard(self, words, within):
        heard = self.until_said(words, within)
        if not any(words in line for line in heard):
            sys.exit("Orca never spoke %r; it spoke:\n%s" % (words, "\n".join(heard)))
        return heard


def gdbus(address, *call):
    return subprocess.run(["gdbus", "call", "--address", address] + list(call),
                          capture_output=True, text=True, timeout=10).stdout


def application_locale(name):
    """The locale the program gives AT-SPI, as a speech engine would ask."""
    address = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
         "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
        capture_output=True, text=True, timeout=10).stdout.strip()
    root = "/org/a11y/atspi/accessible/root"
    apps = gdbus(address, "--dest", "org.a11y.atspi.Registry", "--object-path", root,
                 "--method", "org.a11y.atspi.Accessible.GetChildren")
    for bus_name in re.findall(r"'(:[0-9.]+)'", apps):
        app_name = gdbus(address, "--dest", bus_name, "--object-path", root, "--method",
                         "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible",
                         "Name")
        if "'%s'" % name in app_name:
            locale = gdbus(address, "--dest", bus_name, "--object-path", root, "--method",
                           "org.a11y.atspi.Application.GetLocale", "5")  # LC_MESSAGES
            return "".join(re.findall(r"'([^']*)'", locale)) or "none"
    return "none"


def text_language(name):
    """The language attribute of the first text of the program's frame."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != name:
            continue
        for window in app:
            if window is None or window.getRole() != pyatspi.ROLE_FRAME:
                continue
            text = pyatspi.findDescendant(window, lambda n: n.getRole() == pyatspi.ROLE_TEXT)
            if text:
                attributes, _, _ = text.queryText().getAttributeRun(0, False)
                languages = [a.partition(":")[2] for a in attributes
                             if a.startswith("language:")]
                return ", ".join(languages) or "none"
    return "none"


def spoken(lines):
    shown = []
    for line in lines:
        language, _, text = line.partition("\t")
        shown.append("[%s] %s" % (language, text.strip()))
    return " | ".join(shown)


class Walk:
    def __init__(self, speech):
        self.speech = speech

    def exposed(self, name):
        """Not speech: the languages a speech engine reads from AT-SPI."""
        try:
            shown = "application locale %s, text language %s" % (
                application_locale(name), text_language(name))
        except GLib.GError as error:
            shown = "not read: %s" % error
        print("exposed: " + shown)
        sys.stdout.flush()

    def stop(self, name, heard):
        print("%s: %s" % (name, spoken(heard)))
        sys.stdout.flush()
        return heard

    def keys(self, name, *keys):
        subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), check=True, timeout=10)
        return self.stop(name, self.speech.until_quiet())

    def keys_told(self, name, words, *keys):
        """Presses `keys`, and the stop lasts until Orca has spoken `words`:
        on a busy machine Orca speaks the new total late, after a silence
        that would end a stop, and the next key would cut it off."""
        subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), check=True, timeout=10)
        return self.stop(name, self.speech.until_said(words))

    def type(self, name, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], check=True, timeout=10)
        return self.stop(name, self.speech.until_quiet())

    def key_to(self, name, key, words, most=14):
        """Presses `key` until Orca speaks `words`; the whole way is one stop."""
        heard = []
        for _ in range(most):
            subprocess.run(["xdotool", "key", key], check=True, timeout=10)
            heard += self.speech.until_quiet()
            if any(words in line for line in heard[-3:]):
                return self.stop(name, heard)
        self.stop(name, heard)
        sys.exit("%s: %r was never reached" % (name, words))


# What the walk looks for in each language, as the program captions it, and
# where each stands in the selector, English first.
LANGUAGES = {
    "fr": {"title": "Calculateur d'ingrédients", "first": "Farine T45",
           "calculate": "Calculer le total", "choose": "Choisir", "rescale": "Recalculer",
           "selector": "Choix de langue", "entry": 1, "next": "de"},
    "de": {"title": "Zutatenrechner", "first": "Weizenmehl Type 405",
           "calculate": "Gesamtgewicht berechnen", "choose": "Auswählen",
           "rescale": "Neu berechnen", "selector": "Sprachauswahl", "entry": 3, "next": "nl"},
    "nl": {"title": "Ingrediënten Calculator", "first": "Patentbloem",
           "calculate": "Bereken totaal", "choose": "Kies", "rescale": "Herberekenen",
           "selector": "Taalkeuze", "entry": 2, "next": "fr"},
}


# What Orca says of the program's news of a new total.
TOTAL = "notification"


def choose_language(walk, lang, to):
    """From the selector, through its list, to the entry of `to`."""
    steps = LANGUAGES[to]["entry"] - lang["entry"]
    walk.keys("Alt+Down: the selector's list", "alt+Down")
    walk.keys("the list to " + to, *(["Down" if steps > 0 else "Up"] * abs(steps)))
    walk.key_to("Return: the interface in " + to, "Return", LANGUAGES[to]["selector"], most=1)


def language_walk(walk, code, name):
    lang = LANGUAGES[code]
    if code != "fr":
        walk.key_to("Shift+Tab to the selector", "shift+Tab", "Choix de langue")
        choose_language(walk, LANGUAGES["fr"], code)
        walk.exposed(name)
        walk.key_to("Tab to the first amount", "Tab", lang["first"])
    walk.type("type 250", "250")
    walk.keys("Tab", "Tab")
    walk.keys("Shift+Tab back", "shift+Tab")
    walk.keys("Tab", "Tab")
    walk.type("type 1.5", "1.5")
    walk.keys_told("Return: the total", TOTAL, "Return")
    walk.key_to("Shift+Tab to Calculate", "shift+Tab", lang["calculate"])
    walk.keys_told("Space: Calculate", TOTAL, "space")
    walk.key_to("Shift+Tab to Choose", "shift+Tab", lang["choose"])
    walk.keys("Space: the recipe window", "space")
    walk.keys("Down", "Down")
    walk.keys_told("Return: the recipe", TOTAL, "Return")
    walk.key_to("Tab to Rescale", "Tab", lang["rescale"])
    walk.keys("Space: the multiplication window", "space")
    walk.type("type 12", "12")
    walk.keys("Tab", "Tab")
    walk.type("type 80", "80")
    walk.keys("Tab", "Tab")
    walk.keys("Shift+Tab back", "shift+Tab")
    walk.keys_told("Return: rescale", TOTAL, "Return")
    walk.keys_told("Ctrl+Z", TOTAL, "ctrl+z")
    walk.key_to("Tab to the selector", "Tab", lang["selector"])
    choose_language(walk, lang, lang["next"])
    walk.exposed(name)
    walk.keys_told("Ctrl+Z", TOTAL, "ctrl+z")
    walk.keys_told("Ctrl+Shift+Z", TOTAL, "ctrl+shift+z")


ORCA_LAUNCHER = """
import sys
from orca import orca
manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""


def start_orca(speech, tmp):
    # What /usr/bin/orca does, but for its refusal to start while any
    # process named "orca" of the same user runs: that would be a walk of
    # another session, with a desktop of its own, or one just ending.
    orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_LAUNCHER], stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(tmp, "orca.log"), "w"))
    speech.until_heard("Screen reader on", START)
    return orca


def main():
    program, log, tmp, code = sys.argv[1:5]
    speech = Speech(log)
    walk = Walk(speech)
    orca = start_orca(speech, tmp)
    app = subprocess.Popen([program], cwd=tmp, stdout=subprocess.DEVNULL,
                           stderr=open(os.path.join(tmp, "program.log"), "w"))
    try:
        walk.stop("start", speech.until_heard(LANGUAGES["fr"]["title"], START))
        walk.exposed(os.path.basename(program))
        language_walk(walk, code, os.path.basename(program))
    finally:
        app.kill()
        orca.kill()


if __name__ == "__main__":
    main()
