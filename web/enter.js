// The round entry of /enter a hole a screen, for a phone in one hand. It stands over the plain
// form of the page, reads the courses from it and sends the same fields. The round being
// entered is kept in the browser's own storage at every change until the server has
// confirmed it, so that a reload, a closed tab or a server out of reach loses nothing.
(function () {
  "use strict";
  var form = document.querySelector("form.entry");
  var app = document.getElementById("entry-app");
  var store = null;
  try {
    store = window.localStorage;
  } catch (e) {
    store = null;
  }
  if (!form || !app || !store || !window.fetch || !window.DOMParser) return;

  // A stored round's form (the hidden year and round) changes that round: kept apart.
  var stored = ["year", "round"].map(function (name) {
    var input = form.querySelector("input[name='" + name + "']");
    return input ? input.value : "";
  });
  var KEY = stored[1] ? "zelko-round-" + stored.join("-") : "zelko-round";
  var HOLES = 18;
  var COUNTS = [["putts", "Putts"], ["penalties", "Penalties"], ["bunkers", "Bunker shots"],
                ["first_putt", "First putt (feet)"]].filter(function (d) {
    return form.querySelector("[name='" + d[0] + "_1']");
  });
  var FAIRWAYS = !!form.querySelector("[name^='fairway_']");
  var courseSelect = form.querySelector("select[name='course']");
  var teeSelect = form.querySelector("select[name='tee']");
  var round = null;

  function el(tag, attributes, children) {
    var node = document.createElement(tag);
    Object.keys(attributes || {}).forEach(function (name) {
      if (name === "text") node.textContent = attributes[name];
      else if (name === "onclick") node.addEventListener("click", attributes[name]);
      else node.setAttribute(name, attributes[name]);
    });
    (children || []).forEach(function (child) { if (child) node.appendChild(child); });
    return node;
  }

  function numbers(text) {
    return text ? text.split(",").map(Number) : [];
  }

  function course() {
    var options = courseSelect.options;
    for (var i = 0; i < options.length; i++)
      if (options[i].value === String(round.course)) return options[i];
    return options[0];
  }

  function par(h) { return numbers(course().getAttribute("data-par"))[h] || 4; }

  function inPlay(h) {
    return round.holes === "18" || (round.holes === "front" ? h < 9 : h >= 9);
  }

  function holesInPlay() {
    var list = [];
    for (var h = 0; h < HOLES; h++) if (inPlay(h)) list.push(h);
    return list;
  }

  function keep() {
    store.setItem(KEY, JSON.stringify(round));
  }

  // The values of one field of every hole as the form holds them; null where empty.
  function formHoles(name, asNumber) {
    var values = [];
    for (var h = 1; h <= HOLES; h++) {
      var input = form.querySelector("[name='" + name + "_" + h + "']");
      var value = input ? input.value : "";
      values.push(value === "" ? null : (asNumber ? Number(value) : value));
    }
    return values;
  }

  function newRound() {
    var r = {course: courseSelect.value, tee: teeSelect ? teeSelect.value : "",
             date: form.querySelector("input[name='date']").value, holes: "18", at: -1,
             strokes: formHoles("hole", true), fairway: formHoles("fairway", false),
             counts: {}};
    COUNTS.forEach(function (d) { r.counts[d[0]] = formHoles(d[0], true); });
    var front = r.strokes.slice(0, 9).some(function (v) { return v !== null; });
    var back = r.strokes.slice(9).some(function (v) { return v !== null; });
    if (front !== back) r.holes = front ? "front" : "back";
    return r;
  }

  // Strokes and par of the holes entered so far.
  function score() {
    var strokes = 0, against = 0, played = 0;
    holesInPlay().forEach(function (h) {
      if (round.strokes[h] === null) return;
      strokes += round.strokes[h];
      against += round.strokes[h] - par(h);
      played++;
    });
    return {strokes: strokes, against: against, played: played};
  }

  function againstText(n) { return n === 0 ? "level" : (n > 0 ? "+" + n : String(n)); }

  function status(text, retry) {
    var line = document.getElementById("entry-status");
    line.textContent = text;
    if (retry) line.appendChild(el("button", {type: "button", "class": "entry-retry",
                                              text: "Try again", onclick: save}));
  }

  function stepper(label, value, shown, change) {
    return el("div", {"class": "stepper"}, [
      el("span", {"class": "stepper-label", text: label}),
      el("button", {type: "button", "class": "step", "aria-label": label + " one less",
                    text: "\u2212", onclick: function () { change(-1); }}),
      el("output", {"class": "step-value", "aria-live": "polite", text: shown}),
      el("button", {type: "button", "class": "step", "aria-label": label + " one more",
                    text: "+", onclick: function () { change(1); }})]);
  }

  function count(name, h) {
    var value = round.counts[name][h];
    var most = name === "first_putt" ? 99 : 9;
    return stepper(COUNTS.filter(function (d) { return d[0] === name; })[0][1], value,
                   value === null ? "-" : String(value), function (by) {
      var next = value === null ? (by > 0 ? (name === "putts" ? 2 : 1) : 0) : value + by;
      round.counts[name][h] = Math.max(0, Math.min(most, next));
      keep();
      show();
    });
  }

  function fairway(h) {
    var buttons = ["hit", "left", "right"].map(function (way) {
      return el("button", {type: "button", "class": "fairway", "aria-pressed":
                           String(round.fairway[h] === way), text: way,
                           onclick: function () {
                             round.fairway[h] = round.fairway[h] === way ? null : way;
                             keep();
                             show();
                           }});
    });
    return el("div", {"class": "fairways", role: "group", "aria-label": "Fairway"},
              [el("span", {"class": "stepper-label", text: "Fairway"})].concat(buttons));
  }

  function holeScreen() {
    var list = holesInPlay();
    var h = list[round.at];
    if (round.strokes[h] === null) {
      round.strokes[h] = par(h);
      keep();
    }
    var yards = numbers(course().getAttribute("data-yards"))[h];
    var index = numbers(course().getAttribute("data-index"))[h];
    var facts = "Par " + par(h) + (yards ? " \u00b7 " + yards + " yards" : "") +
                (index ? " \u00b7 index " + index : "");
    var s = score();
    var parts = [el("h2", {text: "Hole " + (h + 1)}), el("p", {"class": "hole-facts", text: facts}),
                 stepper("Strokes", round.strokes[h], String(round.strokes[h]), function (by) {
                   round.strokes[h] = Math.max(1, Math.min(20, round.strokes[h] + by));
                   keep();
                   show();
                 })];
    COUNTS.forEach(function (d) { parts.push(count(d[0], h)); });
    if (FAIRWAYS && par(h) >= 4) parts.push(fairway(h));
    parts.push(el("p", {"class": "running", text: s.strokes + " through " + s.played + ", " +
                                                  againstText(s.against)}));
    parts.push(el("div", {"class": "entry-nav"}, [
      el("button", {type: "button", text: "Back", onclick: function () { go(round.at - 1); }}),
      el("button", {type: "button", "class": "primary",
                    text: round.at + 1 < list.length ? "Next hole" : "Review",
                    onclick: function () { go(round.at + 1); }})]));
    return parts;
  }

  function startScreen() {
    var holes = el("select", {name: "entry-holes"}, [["18", "18 holes"], ["front", "Front nine"],
                                                     ["back", "Back nine"]].map(function (o) {
      var option = el("option", {value: o[0], text: o[1]});
      if (o[0] === round.holes) option.setAttribute("selected", "");
      return option;
    }));
    var date = el("input", {type: "date", value: round.date, required: ""});
    var courses = courseSelect.cloneNode(true);
    courses.value = round.course;
    var tees = teeSelect ? teeSelect.cloneNode(true) : null;
    function fitTees() {
      if (!tees) return;
      Array.prototype.forEach.call(tees.options, function (o) {
        var of = o.getAttribute("data-course");
        o.hidden = !!of && of !== courses.value;
      });
      if (tees.selectedOptions[0] && tees.selectedOptions[0].hidden) tees.value = "";
    }
    courses.addEventListener("change", fitTees);
    fitTees();
    if (tees) tees.value = round.tee;
    return [el("h2", {text: stored[1] ? "Round " + stored[1] + " of " + stored[0] : "New round"}),
            el("label", {text: "Course "}, [courses]),
            tees ? el("label", {text: "Tee "}, [tees]) : null,
            el("label", {text: "Date "}, [date]),
            el("label", {text: "Holes "}, [holes]),
            el("div", {"class": "entry-nav"}, [
              el("button", {type: "button", "class": "primary", text: "Start",
                            onclick: function () {
                              round.course = courses.value;
                              round.tee = tees ? tees.value : "";
                              round.date = date.value;
                              round.holes = holes.value;
                              go(0);
                            }})])];
  }

  function reviewScreen() {
    var rows = holesInPlay().map(function (h) {
      var cells = [String(h + 1), String(par(h)), String(round.strokes[h])];
      COUNTS.forEach(function (d) {
        var v = round.counts[d[0]][h];
        cells.push(v === null ? "-" : String(v));
      });
      if (FAIRWAYS) cells.push(round.fairway[h] || "-");
      return el("tr", {}, cells.map(function (text, i) {
        return el(i === 0 ? "th" : "td", {text: text, scope: i === 0 ? "row" : null});
      }));
    });
    var heads = ["Hole", "Par", "Strokes"].concat(COUNTS.map(function (d) { return d[1]; }))
                                        .concat(FAIRWAYS ? ["Fairway"] : []);
    var s = score();
    return [el("h2", {text: "Review"}),
            el("p", {"class": "running", text: "Total " + s.strokes + ", " +
                                               againstText(s.against) + " against par"}),
            el("div", {"class": "scroll"}, [el("table", {"class": "entry-review"}, [
              el("thead", {}, [el("tr", {}, heads.map(function (t) {
                return el("th", {scope: "col", text: t});
              }))]),
              el("tbody", {}, rows)])]),
            el("div", {"class": "entry-nav"}, [
              el("button", {type: "button", text: "Back", onclick: function () {
                go(holesInPlay().length - 1);
              }}),
              el("button", {type: "button", "class": "primary", text: "Save", onclick: save})]),
            el("p", {}, [el("button", {type: "button", "class": "entry-discard",
                                       text: "Throw this round away", onclick: function () {
              if (!window.confirm("Throw away the round on this phone? It was not saved.")) return;
              store.removeItem(KEY);
              round = newRound();
              show();
            }})])];
  }

  function go(at) {
    round.at = Math.max(-1, Math.min(at, holesInPlay().length));
    keep();
    show();
  }

  function show() {
    var list = holesInPlay();
    var parts = round.at < 0 ? startScreen()
                : round.at >= list.length ? reviewScreen() : holeScreen();
    var line = document.getElementById("entry-status");
    var kept = line ? line.cloneNode(true) : el("p", {id: "entry-status", role: "status"});
    app.replaceChildren.apply(app, parts.concat([kept]));
  }

  function fields() {
    var body = new URLSearchParams();
    body.set("form_token", form.querySelector("input[name='form_token']").value);
    if (stored[1]) {
      body.set("year", stored[0]);
      body.set("round", stored[1]);
    }
    body.set("date", round.date);
    body.set("course", round.course);
    body.set("tee", round.tee || "");
    for (var h = 0; h < HOLES; h++) {
      var n = h + 1;
      var played = inPlay(h);
      body.set("hole_" + n, played && round.strokes[h] !== null ? round.strokes[h] : "");
      COUNTS.forEach(function (d) {
        var v = round.counts[d[0]][h];
        body.set(d[0] + "_" + n, played && v !== null ? v : "");
      });
      if (FAIRWAYS) body.set("fairway_" + n, played && round.fairway[h] ? round.fairway[h] : "");
    }
    return body;
  }

  function page(text) {
    return new DOMParser().parseFromString(text, "text/html");
  }

  // A token of this run of the server, from its own entry page: after the server was started
  // again, the page's token is no longer its.
  function freshToken() {
    return fetch("/enter", {credentials: "same-origin", cache: "no-store"})
      .then(function (answer) { return answer.text(); })
      .then(function (text) {
        var input = page(text).querySelector("input[name='form_token']");
        if (!input) throw new Error("no token");
        form.querySelector("input[name='form_token']").value = input.value;
      });
  }

  function post() {
    return fetch("/enter", {method: "POST", body: fields(), credentials: "same-origin",
                            cache: "no-store"});
  }

  function answered(answer, text) {
    var doc = page(text);
    if (answer.status === 200 || answer.status === 201) {
      store.removeItem(KEY);
      var main = document.querySelector("main");
      var saved = doc.querySelector("main");
      if (main && saved) main.replaceChildren.apply(main, Array.from(saved.childNodes));
      return;
    }
    var why = doc.querySelector(".entry-problems, .entry-notice, main p, p");
    status((why ? why.textContent.trim() + " " : "Not saved. ") +
           "The round is kept on this phone.", true);
  }

  function save() {
    keep();
    status("Saving\u2026");
    post()
      .then(function (answer) {
        if (answer.status !== 403) return answer;
        return freshToken().then(post);
      })
      .then(function (answer) {
        return answer.text().then(function (text) { answered(answer, text); });
      })
      .catch(function () {
        status("The server cannot be reached. The round is kept on this phone.", true);
      });
  }

  try {
    round = JSON.parse(store.getItem(KEY) || "null");
  } catch (e) {
    round = null;
  }
  var resumed = !!round;
  if (!round) round = newRound();
  form.hidden = true;
  app.hidden = false;
  show();
  if (resumed) status("A round kept on this phone, not yet saved: carry on, or save it.",
                      round.at >= holesInPlay().length);
})();
