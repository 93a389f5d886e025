// Writes every icon that the content names ("icon": "set:name") as one SVG file,
// <out>/<set>/<name>.svg, taken from the Iconify JSON sets in node_modules and
// put in the form the app draws (svg_layers.mjs). Icons
// of the project's own set ("local:") stay in the content folder. A name that no
// set has is left out: the content loader reports it with its file and place.
//
//   node extract_icons.mjs --content DIR --sets DIR --out DIR

import fs from "node:fs";
import path from "node:path";

import { layered } from "./svg_layers.mjs";

function args() {
  const out = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i + 1 < argv.length; i += 2) out[argv[i].replace(/^--/, "")] = argv[i + 1];
  for (const key of ["content", "sets", "out"])
    if (!out[key]) throw new Error(`missing --${key}`);
  return out;
}

function jsonFiles(dir) {
  const found = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) found.push(...jsonFiles(full));
    else if (entry.name.endsWith(".json")) found.push(full);
  }
  return found;
}

function iconNames(value, into) {
  if (Array.isArray(value)) value.forEach((v) => iconNames(v, into));
  else if (value && typeof value === "object")
    for (const [key, v] of Object.entries(value)) {
      if (key === "icon" && typeof v === "string") into.add(v);
      else iconNames(v, into);
    }
  return into;
}

// The icon with its aliases followed: body and box, flips and quarter turns.
function resolve(set, name) {
  const props = { hFlip: false, vFlip: false, rotate: 0 };
  for (let depth = 0; depth < 8; ++depth) {
    const own = set.icons[name];
    const alias = set.aliases && set.aliases[name];
    const found = own || alias;
    if (!found) return null;
    for (const key of ["width", "height", "left", "top"])
      if (props[key] === undefined && found[key] !== undefined) props[key] = found[key];
    if (found.hFlip) props.hFlip = !props.hFlip;
    if (found.vFlip) props.vFlip = !props.vFlip;
    props.rotate += found.rotate || 0;
    if (own) return { body: own.body, ...props };
    name = alias.parent;
  }
  return null;
}

// An OpenMoji icon as line art: its black lines and dots kept, its colour fills
// dropped, so that the regions between the lines are left to colour in.
function outlineOnly(body) {
  const black = (attrs) => /stroke="#000(000)?"/.test(attrs);
  const coloured = (attrs) => {
    const m = /fill="([^"]*)"/.exec(attrs);
    return m && m[1] !== "none" && !/^#000(000)?$/.test(m[1]);
  };
  const element = (tag, inLines) => {
    if (black(tag) || inLines) return coloured(tag) ? tag.replace(/fill="[^"]*"/, 'fill="none"') : tag;
    return coloured(tag) ? "" : tag;
  };
  return body.replace(/<g([^>]*)>([\s\S]*?)<\/g>|<[a-z]+[^>]*\/>/g, (whole, gAttrs, inner) => {
    if (gAttrs === undefined) return element(whole, false);
    const lines = black(gAttrs);
    const kept = inner.replace(/<[a-z]+[^>]*\/>/g, (tag) => element(tag, lines));
    return kept.trim() ? `<g${gAttrs.replace(/fill="(?!none)[^"]*"/, 'fill="none"')}>${kept}</g>` : "";
  });
}

// Sets made from another: prefix -> the set read and how each icon's body changes.
const DERIVED = { "openmoji-outline": { from: "openmoji", body: outlineOnly } };

function svgOf(set, icon) {
  const left = icon.left ?? set.left ?? 0, top = icon.top ?? set.top ?? 0;
  const width = icon.width ?? set.width ?? 16, height = icon.height ?? set.height ?? 16;
  const transforms = [];
  const cx = left + width / 2, cy = top + height / 2;
  if (icon.rotate % 4) transforms.push(`rotate(${(icon.rotate % 4) * 90} ${cx} ${cy})`);
  if (icon.hFlip || icon.vFlip)
    transforms.push(`translate(${cx} ${cy}) scale(${icon.hFlip ? -1 : 1} ${icon.vFlip ? -1 : 1}) ` +
                    `translate(${-cx} ${-cy})`);
  const body = transforms.length ? `<g transform="${transforms.join(" ")}">${icon.body}</g>` : icon.body;
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
         `viewBox="${left} ${top} ${width} ${height}" width="${width}" height="${height}">${body}</svg>\n`;
}

function writeIfChanged(file, text) {
  if (fs.existsSync(file) && fs.readFileSync(file, "utf8") === text) return;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, text);
}

const options = args();
const wanted = new Set();
for (const file of jsonFiles(options.content)) {
  try {
    iconNames(JSON.parse(fs.readFileSync(file, "utf8")), wanted);
  } catch {
    // A file that does not parse is the loader's to report.
  }
}

const sets = new Map();
const written = [];
for (const full of [...wanted].sort()) {
  const m = /^([a-z0-9-]+):([a-z0-9-]+)$/.exec(full);
  if (!m || m[1] === "local") continue;
  const [, prefix, name] = m;
  const derived = DERIVED[prefix];
  const source = derived ? derived.from : prefix;
  if (!sets.has(source)) {
    const file = path.join(options.sets, source, "icons.json");
    sets.set(source, fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, "utf8")) : null);
  }
  const set = sets.get(source);
  const icon = set && resolve(set, name);
  if (!icon) continue;
  if (derived) icon.body = derived.body(icon.body);
  writeIfChanged(path.join(options.out, prefix, `${name}.svg`), layered(svgOf(set, icon), (why) => console.warn(`${full}: ${why}`)));
  written.push(full);
}
// The list of what was written; always rewritten, as the build's mark of this run.
fs.mkdirSync(options.out, { recursive: true });
fs.writeFileSync(path.join(options.out, "icons.txt"), written.join("\n") + "\n");
