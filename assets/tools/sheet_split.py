#!/usr/bin/env python3
"""Splits a sheet SVG into one SVG per listed element. Each output keeps the whole document's
coordinate system, defs and the element's ancestors (so their transforms apply) and frames it with
the viewBox of the element's "<id>-box" rect; everything else is dropped. Unchanged outputs are not
rewritten, so only the parts that changed are rendered again."""
import copy
import os
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def local(tag):
    return tag.rsplit("}", 1)[-1]


def read_list(path):
    pairs = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            element_id, _, name = line.partition(" ")
            if not name.strip().endswith(".png"):
                sys.exit("%s:%d: expected 'element-id output-name.png'" % (path, number))
            pairs.append((element_id, name.strip()))
    return pairs


def find_path(node, element_id, trail):
    """Returns the chain of elements from node down to the element with the id, or None."""
    if node.get("id") == element_id:
        return trail + [node]
    for child in node:
        found = find_path(child, element_id, trail + [node])
        if found:
            return found
    return None


def box_of(root, element_id, sheet):
    for node in root.iter():
        if node.get("id") == element_id + "-box":
            return [float(node.get(k, "0")) for k in ("x", "y", "width", "height")]
    sys.exit("%s: no rect with id '%s-box'" % (sheet, element_id))


def prune(root, chain):
    """Keeps defs and the chain; inside the target element everything stays except box rects."""
    keep = set(id(n) for n in chain)
    target = chain[-1]
    for parent in chain[:-1]:
        for child in list(parent):
            if id(child) in keep or local(child.tag) in ("defs", "style"):
                continue
            parent.remove(child)
    for node in list(target.iter()):
        for child in list(node):
            if child.get("id", "").endswith("-box"):
                node.remove(child)


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def export(sheet, tree, element_id, name, outdir):
    root = copy.deepcopy(tree.getroot())
    x, y, w, h = box_of(root, element_id, sheet)
    chain = find_path(root, element_id, [])
    if not chain:
        sys.exit("%s: no element with id '%s'" % (sheet, element_id))
    prune(root, chain)
    root.set("viewBox", "%g %g %g %g" % (x, y, w, h))
    root.set("width", "%gpx" % w)
    root.set("height", "%gpx" % h)
    data = ET.tostring(root, encoding="utf-8", xml_declaration=True)
    write_if_changed(os.path.join(outdir, name[:-4] + ".svg"), data)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: sheet_split.py SHEET.svg SHEET.txt OUTDIR")
    sheet, listing, outdir = sys.argv[1:]
    os.makedirs(outdir, exist_ok=True)
    tree = ET.parse(sheet)
    for element_id, name in read_list(listing):
        export(sheet, tree, element_id, name, outdir)


if __name__ == "__main__":
    main()
