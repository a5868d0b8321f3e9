#include "web/stylesheet.h"

namespace zelko::web {

std::string_view stylesheet() {
  return R"css(:root {
  --text: #1a1a1a;
  --page: #ffffff;
  --keeper-blue: #0000aa;
  --keeper-yellow: #ffff55;
  --under: #aa0000;
  --level: #5a5a5a;
  --over: #000000;
  --muted: #4a4a4a;
  --panel: #f0f0f0;
  --rule: #c8c8c8;
  --bar: #007777;
  --line: #aa5500;
}
* { box-sizing: border-box; }
html { font-family: system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", "Liberation Sans",
  Arial, sans-serif; font-size: 100%; line-height: 1.45; color: var(--text);
  background: var(--page); }
body { margin: 0; }
a { color: var(--keeper-blue); }
header.site { background: var(--keeper-blue); color: #ffffff; padding: 0.5rem 1rem;
  display: flex; flex-wrap: wrap; align-items: baseline; gap: 0.5rem 1.5rem; }
header.site a { color: #ffffff; }
header.site p { margin: 0; }
.brand { font-weight: bold; letter-spacing: 0.05em; }
.golfer { color: var(--keeper-yellow); }
header.site nav ul { list-style: none; display: flex; gap: 1rem; margin: 0; padding: 0; }
header.site nav a[aria-current="page"] { font-weight: bold; text-decoration-thickness: 2px; }
form.filters { display: flex; flex-wrap: wrap; align-items: end; gap: 0.5rem 1rem;
  background: var(--panel); padding: 0.5rem 1rem; border-bottom: 1px solid var(--rule); }
form.filters .control { display: flex; flex-direction: column; }
form.filters label { font-size: 0.875rem; }
select, button { font: inherit; padding: 0.2rem 0.4rem; }
button { background: var(--keeper-blue); color: #ffffff; border: 1px solid var(--keeper-blue);
  border-radius: 3px; }
main { max-width: 60rem; margin: 0 auto; padding: 0 1rem 1rem; }
h1 { font-size: 1.5rem; margin: 1rem 0 0.5rem; }
h2 { font-size: 1.2rem; margin: 1.5rem 0 0.5rem; }
.cards { display: grid; grid-template-columns: repeat(4, 1fr); gap: 0.75rem; }
.card { background: var(--panel); border: 1px solid var(--rule); border-radius: 4px;
  padding: 0.5rem 0.75rem; }
.card p { margin: 0; }
.card-label { font-size: 0.875rem; }
.card-figure { font-size: 1.75rem; font-weight: bold; color: var(--keeper-blue);
  font-variant-numeric: tabular-nums; }
.card-note { font-size: 0.875rem; color: var(--muted); }
.note { color: var(--muted); }
figure { margin: 0.5rem 0; }
svg.chart { width: 100%; height: auto; max-width: 40rem; display: block; }
svg.chart text { font-size: 12px; fill: var(--text); }
svg.chart .chart-title { font-size: 14px; font-weight: bold; }
svg.chart .grid { stroke: #dddddd; stroke-width: 1; }
svg.chart .axis, svg.chart .zero { stroke: var(--text); stroke-width: 1; }
svg.chart .bar { fill: var(--bar); }
svg.chart .bar.under { fill: var(--under); }
svg.chart .bar.level { fill: var(--level); }
svg.chart .bar.over { fill: var(--over); }
svg.chart .line { fill: none; stroke: var(--line); stroke-width: 2.5; }
svg.chart .point { fill: var(--line); }
.scroll { overflow-x: auto; position: relative; }
table { border-collapse: collapse; margin: 0.5rem 0; font-variant-numeric: tabular-nums; }
caption { text-align: left; font-weight: bold; padding: 0.25rem 0; }
th, td { padding: 0.2rem 0.5rem; border-bottom: 1px solid var(--rule); text-align: left; }
thead th { background: var(--panel); }
.num { text-align: right; }
tr.counted { font-weight: bold; }
table.scorecard td, table.scorecard th { padding: 0.2rem 0.35rem; }
table.scorecard .sum { font-weight: bold; }
.under { color: var(--under); }
.level { color: var(--level); }
.over { color: var(--over); }
.stroke.under, .stroke.over { font-weight: bold; }
.mark { font-size: 0.7em; margin-right: 0.15em; }
.unplayed { color: var(--muted); }
.deleted { background: var(--under); color: #ffffff; padding: 0.5rem 0.75rem; border-radius: 4px; }
.deleted code { color: #ffffff; }
dl.facts { display: flex; flex-wrap: wrap; gap: 0.5rem 1.5rem; margin: 0.5rem 0; }
dl.facts dt { font-size: 0.875rem; }
dl.facts dd { margin: 0; font-weight: bold; }
pre.problem { background: var(--panel); border-left: 4px solid var(--under); padding: 0.5rem;
  white-space: pre-wrap; overflow-wrap: anywhere; }
ul.excluded li { margin: 0.25rem 0; }
nav.pages p { margin: 0.5rem 0; }
footer { max-width: 60rem; margin: 0 auto; padding: 0.5rem 1rem 2rem; color: var(--muted);
  font-size: 0.875rem; }
.visually-hidden { position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0;
  border: 0; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
@media (max-width: 600px) {
  .cards { grid-template-columns: 1fr; }
  form.filters { flex-direction: column; align-items: stretch; }
  main { padding: 0 0.5rem 1rem; }
  table.scorecard { font-size: 0.8rem; }
  svg.chart text { font-size: 18px; }
  svg.chart .chart-title { font-size: 20px; }
  table.scorecard td, table.scorecard th { padding: 0.15rem 0.2rem; }
}
@media print {
  header.site nav, form.filters, footer { display: none; }
  header.site { background: none; color: #000000; padding: 0; }
  header.site a, .golfer, a { color: #000000; text-decoration: none; }
  .card { background: none; }
  .card-figure { color: #000000; }
  .deleted { background: none; color: var(--under); border: 2px solid var(--under); }
  .deleted code { color: var(--under); }
  section, figure, table { break-inside: avoid; }
  main { max-width: none; }
}
)css";
}

std::string_view icon_svg() {
  return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><circle cx="8" cy="13" r="3" fill="#007700"/><path d="M7 2h1v11H7z" fill="#1a1a1a"/><path d="M8 2l6 2.5L8 7z" fill="#aa0000"/></svg>
)svg";
}

}  // namespace zelko::web
