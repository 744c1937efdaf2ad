#!/usr/bin/env python3
"""The patient picker of the injury selection: each patient's face on a round badge
("patient_pick_1.png" .. "patient_pick_4.png"), the same face greeting the child
("patient_pick_1_hello.png" ..: eyes closed in a smile, mouth open in a laugh), and the ring that
marks the chosen one ("patient_pick_ring.png").

The faces are the patients' own parts, drawn by the families beside this one and put together
as the scenes put them, shrunk into the badge: a patient looks the same here as in the scenes.
"""
import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import patients  # noqa: E402
import svgkit  # noqa: E402


def family(name):
    spec = importlib.util.spec_from_file_location(name.replace(".", "_"), os.path.join(HERE, name + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


PARTS = family("patient.family")
EYES = family("patient_eyes.family")
LIPS = family("patient_lips.family")
BROWS = family("patient_eyebrows.family")

SIZE = 130  # px: a badge, pressable by a small finger
RING = 160
K = 0.182  # design points of the patient to pixels of the badge
HEAD_CENTRE = (373, 468)  # the point of the patient's drawing at the badge's centre
INK = svgkit.OUTLINE


def inner(svg, tag):
    """The defs and the drawing of one part's SVG, with its ids made unique by `tag`."""
    for name in set(re.findall(r'id="([^"]+)"', svg)):
        svg = svg.replace('id="%s"' % name, 'id="%s-%s"' % (name, tag)).replace("#%s)" % name, "#%s-%s)" % (name, tag))
    defs = re.search(r"<defs>(.*?)</defs>", svg, re.S)
    body = re.search(r"</defs>\n(.*)\n</svg>", svg, re.S)
    return (defs.group(1) if defs else ""), body.group(1)


def face_parts(p, hello):
    """The part SVGs of patient p's face, in the scenes' drawing order (z, then creation)."""
    n = p.number
    lid = 12 if hello else 2
    mouth = 16 if hello else 14
    parts = PARTS.pictures()
    eyes = EYES.pictures()
    lids = [eyes["char%d_eyeani_%d_%s.png" % (n, lid, side)] for side in "LR"]
    return [
        parts["char%d_ear_L.png" % n], parts["char%d_ear_R.png" % n], parts["char%d_face.png" % n],
        parts["char_%d_body.png" % n], parts["char%d_hair.png" % n],
        eyes["char%d_whitepart_L.png" % n], eyes["char%d_whitepart_R.png" % n],
        eyes["char%d_eyeball_L.png" % n], eyes["char%d_eyeball_R.png" % n],
        parts["char%d_nose.png" % n], LIPS.pictures()["char%d_lips%d.png" % (n, mouth)],
    ] + lids + [BROWS.pictures()["char%d_eyebrow_%d_%s.png" % (n, 5, side)] for side in "LR"]


def placed(svg):
    """A part's drawing in the patient's design space: its frame is its viewBox."""
    x, y, w, h = (float(v) for v in re.search(r'viewBox="([^"]+)"', svg).group(1).split())
    return '<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g" overflow="hidden">' % (
        x, y, w, h, x, y, w, h)


def badge(p, hello):
    c = SIZE / 2.0
    r = c - 10
    defs, drawing = ['<clipPath id="badge"><circle cx="%g" cy="%g" r="%g"/></clipPath>' % (c, c - 3, r)], []
    for k, part in enumerate(face_parts(p, hello)):
        svg = part() if callable(part) else part
        d, body = inner(svg, "p%d" % k)
        defs.append(d)
        drawing.append(placed(svg) + body + "</svg>")
    hx, hy = HEAD_CENTRE
    backdrop = svgkit.base("cream") if not hello else svgkit.base("sun")
    return svgkit.document(SIZE, SIZE, "".join([
        '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (c, c + 5, r, svgkit.base("lavender"), svgkit.LINE),
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c - 3, r, backdrop),
        '<g clip-path="url(#badge)"><g transform="translate(%g %g) scale(%g) translate(%g %g)">%s</g></g>'
        % (c, c - 3, K, -hx, -hy, "".join(drawing)),
        '<circle cx="%g" cy="%g" r="%g" fill="none" %s/>' % (c, c - 3, r, svgkit.LINE),
    ]), "".join(defs))


def ring():
    """A thick sun-yellow ring with a soft glow, laid behind the chosen badge."""
    c = RING / 2.0
    return svgkit.document(RING, RING, "".join([
        '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="14" opacity="0.35"/>'
        % (c, c, c - 8, svgkit.base("white")),
        '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (c, c, c - 16, svgkit.base("sun"), svgkit.LINE),
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c + 4, c - 24, svgkit.shade("sun")),
    ]))


def pictures():
    out = {"patient_pick_ring.png": ring}
    for p in patients.PATIENTS:
        out["patient_pick_%d.png" % p.number] = lambda p=p: badge(p, False)
        out["patient_pick_%d_hello.png" % p.number] = lambda p=p: badge(p, True)
    return out


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
