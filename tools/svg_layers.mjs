// Rewrites an SVG drawing into the form the app's rasteriser draws faithfully.
// That rasteriser knows no <use>, no clip paths, no gradient references by
// `href`, and reads bounding-box gradient coordinates only as percentages, so:
//   - every <use> becomes a <g> holding a copy of what it names, its x and y
//     a translate;
//   - a gradient that names another gets what it leaves out from it;
//   - unitless bounding-box gradient coordinates become percentages;
//   - a drawing with clipped parts is written as layers.
//
// The layered form: one or more complete <svg> documents, one after another,
// each with the drawing's own size and view box. The layers are drawn at the
// same size and laid over each other in order. A document whose root element
// has class="clip" is not drawn: it is a clip of the next drawn layer, which is
// kept only where the clip is drawn (multiplied by its alpha; several clips in
// a row all apply). A drawing with no clipped parts stays one document.

const NAME = /[A-Za-z_][\w:.-]*/.source;
const TOKEN = new RegExp(
  `<!--[\\s\\S]*?-->|<\\?[\\s\\S]*?\\?>|<(/?)(${NAME})((?:\\s+${NAME}\\s*=\\s*(?:"[^"]*"|'[^']*'))*)\\s*(/?)>|([^<]+)`, "y");
const ATTR = new RegExp(`(${NAME})\\s*=\\s*(?:"([^"]*)"|'([^']*)')`, "g");

// Elements as { name, attrs: Map, children }, text as strings.
export function parse(text) {
  const root = { name: "#root", attrs: new Map(), children: [] };
  const open = [root];
  TOKEN.lastIndex = 0;
  while (TOKEN.lastIndex < text.length) {
    const at = TOKEN.lastIndex;
    const m = TOKEN.exec(text);
    if (!m) throw new Error(`not XML at ${at}: ${text.slice(at, at + 40)}`);
    const [whole, closing, name, attrText, selfClosing, chars] = m;
    const top = open[open.length - 1];
    if (chars !== undefined) {
      if (chars.trim()) top.children.push(chars);
    } else if (whole.startsWith("<!--") || whole.startsWith("<?")) {
      continue;
    } else if (closing) {
      if (top.name !== name) throw new Error(`</${name}> closes <${top.name}>`);
      open.pop();
    } else {
      const attrs = new Map();
      for (const a of attrText.matchAll(ATTR)) attrs.set(a[1], a[2] ?? a[3]);
      const element = { name, attrs, children: [] };
      top.children.push(element);
      if (!selfClosing) open.push(element);
    }
  }
  if (open.length !== 1) throw new Error(`<${open[open.length - 1].name}> is not closed`);
  return root.children;
}

export function serialise(node) {
  if (typeof node === "string") return node;
  const attrs = [...node.attrs].map(([k, v]) => ` ${k}="${v}"`).join("");
  if (!node.children.length) return `<${node.name}${attrs}/>`;
  return `<${node.name}${attrs}>${node.children.map(serialise).join("")}</${node.name}>`;
}

const element = (name, attrs, children = []) => ({ name, attrs: new Map(attrs), children });
const copy = (node) =>
  typeof node === "string" ? node : { ...node, attrs: new Map(node.attrs), children: node.children.map(copy) };
const elements = (nodes) => nodes.filter((n) => typeof n !== "string");

function* walk(nodes) {
  for (const n of elements(nodes)) {
    yield n;
    yield* walk(n.children);
  }
}

const reference = (value) => /^#(.+)$/.exec(value ?? "")?.[1];
const clipOf = (node) => /^url\(\s*#([^)\s]+)\s*\)$/.exec(node.attrs.get("clip-path") ?? "")?.[1];

// A <use> as the group it stands for: its own attributes, x and y moved into
// its transform, and a copy of what it names, itself expanded.
function expandUses(nodes, ids, depth = 0) {
  if (depth > 16) throw new Error("<use> nested too deeply");
  return nodes.map((n) => {
    if (typeof n === "string") return n;
    if (n.name !== "use") return { ...n, children: expandUses(n.children, ids, depth) };
    const target = ids.get(reference(n.attrs.get("href") ?? n.attrs.get("xlink:href")));
    const attrs = new Map(n.attrs);
    for (const k of ["href", "xlink:href", "x", "y", "width", "height", "id"]) attrs.delete(k);
    const x = Number(n.attrs.get("x") ?? 0), y = Number(n.attrs.get("y") ?? 0);
    const moves = [attrs.get("transform"), x || y ? `translate(${x} ${y})` : ""].filter(Boolean);
    if (moves.length) attrs.set("transform", moves.join(" "));
    else attrs.delete("transform");
    const children = [];
    if (target) {
      const named = copy(target);
      named.attrs.delete("id");
      children.push(...expandUses([named], ids, depth + 1));
    }
    return element("g", attrs, children);
  });
}

// The rasteriser knows few colour names and no rgba(): such colours become
// #rrggbb, their alpha going into the matching opacity.
const NAMED = {
  black: "#000000", silver: "#c0c0c0", gray: "#808080", grey: "#808080", white: "#ffffff",
  maroon: "#800000", red: "#ff0000", purple: "#800080", fuchsia: "#ff00ff", green: "#008000",
  lime: "#00ff00", olive: "#808000", yellow: "#ffff00", navy: "#000080", blue: "#0000ff",
  teal: "#008080", aqua: "#00ffff", orange: "#ffa500", brown: "#a52a2a", pink: "#ffc0cb",
};
const OPACITY = { fill: "fill-opacity", stroke: "stroke-opacity", "stop-color": "stop-opacity" };

function plainColours(nodes, warn) {
  for (const n of walk(nodes))
    for (const [k, opacity] of Object.entries(OPACITY)) {
      const v = n.attrs.get(k)?.trim();
      if (v === undefined || /^(#|none$|currentColor$|url\(|rgb\()/i.test(v)) continue;
      const rgba = /^rgba\(\s*([\d.]+)\s*,\s*([\d.]+)\s*,\s*([\d.]+)\s*,\s*([\d.]+)\s*\)$/i.exec(v);
      if (rgba) {
        const hex = rgba.slice(1, 4).map((c) => Math.round(Math.min(255, Number(c))).toString(16).padStart(2, "0"));
        n.attrs.set(k, `#${hex.join("")}`);
        n.attrs.set(opacity, String(+(Number(n.attrs.get(opacity) ?? 1) * Number(rgba[4])).toFixed(4)));
      } else if (NAMED[v.toLowerCase()]) {
        n.attrs.set(k, NAMED[v.toLowerCase()]);
      } else {
        warn(`the colour ${k}="${v}" may not draw as meant`);
      }
    }
}

const GRADIENTS = new Set(["linearGradient", "radialGradient"]);
const SHARED = ["gradientUnits", "gradientTransform", "spreadMethod"];
const GEOMETRY = { linearGradient: ["x1", "y1", "x2", "y2"], radialGradient: ["cx", "cy", "r", "fx", "fy"] };

// What a gradient leaves out, taken from the gradients it names in turn.
function resolveGradient(g, ids) {
  const seen = new Set([g]);
  for (let from = ids.get(reference(g.attrs.get("href") ?? g.attrs.get("xlink:href")));
       from && GRADIENTS.has(from.name) && !seen.has(from);
       from = ids.get(reference(from.attrs.get("href") ?? from.attrs.get("xlink:href")))) {
    seen.add(from);
    const inherited = from.name === g.name ? [...SHARED, ...GEOMETRY[g.name]] : SHARED;
    for (const k of inherited) if (!g.attrs.has(k) && from.attrs.has(k)) g.attrs.set(k, from.attrs.get(k));
    if (!elements(g.children).length) g.children = from.children.map(copy);
  }
  g.attrs.delete("href");
  g.attrs.delete("xlink:href");
  if (g.attrs.get("gradientUnits") === "userSpaceOnUse") return;
  for (const k of GEOMETRY[g.name]) {
    const v = g.attrs.get(k);
    if (v !== undefined && /^\s*[-+.\d][\d.eE+-]*\s*$/.test(v)) g.attrs.set(k, `${+(Number(v) * 100).toFixed(4)}%`);
  }
}

const SHAPES = new Set(["path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"]);
const PAINT = ["fill", "stroke", "opacity", "fill-opacity", "stroke-opacity", "stroke-width", "style", "class"];

// A clip path as black shapes in the user space of what it clips.
function clipShapes(clipPath, around) {
  const shapes = clipPath.children.map(copy);
  for (const n of walk(shapes)) {
    for (const k of PAINT) n.attrs.delete(k);
    if (n.attrs.has("clip-rule")) n.attrs.set("fill-rule", n.attrs.get("clip-rule"));
  }
  const own = new Map([["fill", "#000"]]);
  if (clipPath.attrs.has("transform")) own.set("transform", clipPath.attrs.get("transform"));
  return around(element("g", own, shapes));
}

export function layered(svgText, warn = () => {}) {
  const [svg, ...rest] = elements(parse(svgText));
  if (!svg || svg.name !== "svg" || rest.length) throw new Error("not one <svg> element");
  const ids = new Map();
  for (const n of walk([svg])) if (n.attrs.has("id")) ids.set(n.attrs.get("id"), n);
  // A clip path is made of shapes, and of <use>s that name a shape directly;
  // anything else in it clips nothing away from the empty clip.
  for (const n of walk([svg]))
    if (n.name === "clipPath")
      n.children = elements(n.children).filter((c) =>
        SHAPES.has(c.name) || (c.name === "use" && SHAPES.has(ids.get(reference(c.attrs.get("href") ?? c.attrs.get("xlink:href")))?.name)));
  svg.children = expandUses(svg.children, ids);
  plainColours([svg], warn);

  // Gradients go first in every layer; clip paths become clip layers.
  const gradients = [], clips = new Map();
  const take = (nodes) =>
    nodes.filter((n) => {
      if (typeof n === "string") return true;
      if (GRADIENTS.has(n.name)) return gradients.push(n), false;
      if (n.name === "clipPath") return n.attrs.has("id") && clips.set(n.attrs.get("id"), n), false;
      n.children = take(n.children);
      // What <use> named is copied by now: definitions draw nothing.
      return n.name !== "defs" && n.name !== "symbol";
    });
  svg.children = take(svg.children);
  for (const g of gradients) resolveGradient(g, ids);
  for (const g of gradients) for (const n of walk(g.children)) n.attrs.delete("id");

  const clipped = (n) => typeof n !== "string" && (clipOf(n) !== undefined || n.children.some(clipped));
  const layers = [];  // { clips: [nodes], parts: [nodes] }
  const key = (clipList) => clipList.map(serialise).join("\n");
  const add = (clipList, part) => {
    const last = layers[layers.length - 1];
    if (last && key(last.clips) === key(clipList)) last.parts.push(part);
    else layers.push({ clips: clipList, parts: [part] });
  };
  // `around` wraps a node in copies of its ancestors (without their children).
  const visit = (n, around, clipList) => {
    if (typeof n === "string" || !clipped(n)) return add(clipList, around(n));
    const id = clipOf(n);
    const shell = { ...n, attrs: new Map(n.attrs), children: [] };
    shell.attrs.delete("clip-path");
    let own = clipList;
    if (id !== undefined && clips.has(id)) {
      if (!clips.get(id).children.length) return;  // clipped away entirely
      const moved = shell.attrs.get("transform");
      const inside = (x) => around(moved ? element("g", [["transform", moved]], [x]) : x);
      own = [...clipList, clipShapes(clips.get(id), inside)];
    }
    if (!n.children.some(clipped)) return add(own, around({ ...shell, children: n.children }));
    const wrap = (x) => around({ ...shell, attrs: new Map(shell.attrs), children: [x] });
    for (const c of n.children) visit(c, wrap, own);
  };
  for (const c of svg.children) visit(c, (x) => x, []);

  const root = (extra, children) => {
    const attrs = new Map(svg.attrs);
    for (const [k, v] of extra) attrs.set(k, v);
    return serialise(element("svg", attrs, children));
  };
  const defs = gradients.length ? [element("defs", [], gradients)] : [];
  if (!layers.length) return root([], defs) + "\n";
  return layers
    .map((l) => l.clips.map((c) => root([["class", "clip"]], [c])).join("\n") +
                (l.clips.length ? "\n" : "") + root([], [...defs, ...l.parts]))
    .join("\n") + "\n";
}
