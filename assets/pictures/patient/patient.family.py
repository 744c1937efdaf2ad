#!/usr/bin/env python3
"""The static parts of the four patients' front view: ears, face, body, hair and nose
("char1_face.png", "char_1_body.png" ...), and the hair backing "char1_line.png".

Drawn in the design space (768 x 1024, y downwards here, so a design point (X, Y) is the point
(X, 1024 - Y) of the drawing). Each part's frame is centred on the point the scenes place it at,
so the parts line up into one child when placed with the default centre anchor. Every patient has
the same head, ears, nose and shirt; skin, hair, shirt colour and hairstyle come from
tools/patients.py. The parts that change with the expressions are drawn by the families beside
this one in the same coordinates: eyes, mouths and brows.

Layer order in the game (low to high): ears and the hair backing (0), face (2), body (3),
hair, eyes and nose (4), eyelids (6), eyebrows (7). The body lies above the face: the shirt's
neckline covers the bottom of the neck, which belongs to the face picture.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import patients  # noqa: E402
import svgkit  # noqa: E402

INK = svgkit.OUTLINE
OUT = 'stroke="%s" stroke-width="6"' % INK
ROUND = 'stroke-linejoin="round" stroke-linecap="round"'

HEAD = ("M 373 305 C 470 305 548 390 548 505 C 548 650 478 729 373 729 "
        "C 268 729 198 650 198 505 C 198 390 276 305 373 305 Z")
SHIRT = ("M 327 740 Q 375 800 423 740 L 472 745 Q 545 752 556 806 L 561 826 L 488 832 L 486 1048 "
         "L 486 1430 L 264 1430 L 264 1048 L 262 832 L 189 826 L 194 806 Q 205 752 278 745 Z")
# Char 1's hair: a rounded cap with a scalloped fringe (and one tuft on top, drawn apart).
FRINGE = ("M 204 448 C 178 424 166 364 184 318 C 208 250 290 212 373 212 C 456 212 538 250 562 318 "
          "C 580 364 568 424 542 448 C 530 430 524 404 518 386 Q 484 422 448 376 Q 412 420 373 370 "
          "Q 334 420 298 376 Q 262 422 228 386 C 222 404 216 430 204 448 Z")
# The girl's cap: the same outline with one soft fringe swept over to her left.
SWEPT = ("M 204 448 C 178 424 166 364 184 318 C 208 250 290 212 373 212 C 456 212 538 250 562 318 "
         "C 580 364 568 424 542 448 C 532 426 526 404 520 384 C 470 330 400 326 340 364 "
         "C 300 390 262 398 228 386 C 222 404 216 430 204 448 Z")

# Frames (x, y, w, h) of the parts, centred on their design positions; the hair's depends on how
# far the style reaches.
BOXES = {
    "line": (178, 217, 400, 350), "ear_L": (151, 527, 108, 132), "ear_R": (500, 527, 108, 132),
    "face": (193, 194, 360, 600), "body": (184, -392, 396, 1812), "nose": (347, 591, 56, 46),
}
HAIR_BOXES = {"fringe": (172, 146, 412, 300), "curls": (158, 126, 440, 340),
              "ponytail": (78, 60, 600, 472), "spikes": (70, 96, 616, 400)}


def shaded(shape, base, shade, dx=-9, dy=-11, clip_id="s"):
    """A form in the house style: its shade, the base nudged to the top left inside it, the outline."""
    defs = '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, shape)
    body = ('<g clip-path="url(#%s)"><path d="%s" fill="%s"/><path d="%s" fill="%s" transform="translate(%g %g)"/>'
            '</g><path d="%s" fill="none" %s %s/>' % (clip_id, shape, shade, shape, base, dx, dy, shape, OUT, ROUND))
    return body, defs


def blobs(circles, base, shade, clip_id):
    """One outlined form made of overlapping circles (x, y, r): the outline is drawn under the fills."""
    def all_circles(attrs, grow=0):
        return "".join('<circle cx="%g" cy="%g" r="%g" %s/>' % (x, y, r + grow, attrs) for x, y, r in circles)
    defs = '<clipPath id="%s">%s</clipPath>' % (clip_id, all_circles(""))
    body = (all_circles('fill="%s"' % INK, 3) + '<g clip-path="url(#%s)">' % clip_id + all_circles('fill="%s"' % shade)
            + '<g transform="translate(-7 -9)">%s</g></g>' % all_circles('fill="%s"' % base))
    return body, defs


def line():
    return '<ellipse cx="373" cy="384" rx="186" ry="160" fill="#B57A45" %s stroke-linejoin="round"/>' % OUT


def ear(p, side):
    """The left ear as drawn; the right one is its mirror image about the face's centre line."""
    def x(v):
        return v if side == "L" else 746 - v
    sign = -1 if side == "L" else 1
    inner = "M %g 560 C %g 556 %g 586 %g 606 C %g 616 %g 612 %g 604" % tuple(
        x(v) for v in (214, 190, 182, 196, 204, 214, 216))
    parts = ['<ellipse cx="%g" cy="584" rx="38" ry="50" transform="rotate(%d %g 584)" fill="%s" %s/>'
             % (x(198), sign * 12, x(198), p.skin, OUT),
             '<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (inner, p.skin_shade)]
    if side == "L":
        parts.append(svgkit.highlight(186, 562, 8, 13, -20))
    else:
        parts.append('<path d="M 566 596 C 572 610 566 624 556 630" fill="none" stroke="%s" stroke-width="7" '
                     'stroke-linecap="round"/>' % p.skin_shade)
    return "".join(parts)


def face(p):
    parts = [
        '<rect x="333" y="660" width="80" height="140" rx="20" fill="%s"/>' % p.skin,
        '<ellipse cx="373" cy="712" rx="60" ry="34" fill="%s" clip-path="url(#neck-clip)"/>' % p.skin_shade,
        '<rect x="333" y="660" width="80" height="140" rx="20" fill="none" %s/>' % OUT,
        '<g clip-path="url(#head-clip)"><path d="%s" fill="%s"/><path d="%s" fill="%s" transform="translate(-12 -14)"/>'
        "</g>" % (HEAD, p.skin_shade, HEAD, p.skin),
        '<path d="%s" fill="none" %s/>' % (HEAD, OUT),
        '<ellipse cx="262" cy="642" rx="26" ry="13" fill="%s" opacity="0.6"/>' % p.blush,
        '<ellipse cx="484" cy="642" rx="26" ry="13" fill="%s" opacity="0.6"/>' % p.blush,
        '<ellipse cx="226" cy="478" rx="10" ry="22" transform="rotate(20 226 478)" fill="#FFFFFF" opacity="0.55"/>',
    ]
    if p.freckles:
        for cx in (262, 484):
            parts.extend('<circle cx="%g" cy="%g" r="3.5" fill="%s"/>' % (cx + dx, 626 + dy, p.hair_shade)
                         for dx, dy in ((-14, 0), (0, -5), (14, 0), (-7, 9), (7, 9)))
    defs = ('<clipPath id="head-clip"><path d="%s"/></clipPath>'
            '<clipPath id="neck-clip"><rect x="333" y="660" width="80" height="140" rx="20"/></clipPath>' % HEAD)
    return "".join(parts), defs


def motif(p, cx, cy, k=1.0):
    """The little picture on the chest of the shirt, centred on (cx, cy) at size k."""
    if p.motif == "star":
        pts = " ".join("%g,%g" % (cx + k * (30 if i % 2 == 0 else 13) * math.sin(math.pi * i / 5),
                                  cy - k * (30 if i % 2 == 0 else 13) * math.cos(math.pi * i / 5)) for i in range(10))
        return '<polygon points="%s" fill="%s" %s %s/>' % (pts, svgkit.base("sun"), OUT, ROUND)
    if p.motif == "heart":
        d = ("M {x} {a} C {l1} {b} {l2} {c} {x} {d} C {r2} {c} {r1} {b} {x} {a} Z").format(
            x=cx, a=cy - 10 * k, b=cy - 34 * k, c=cy - 4 * k, d=cy + 24 * k,
            l1=cx - 24 * k, l2=cx - 36 * k, r1=cx + 24 * k, r2=cx + 36 * k)
        return '<path d="%s" fill="%s" %s %s/>' % (d, svgkit.base("white"), OUT, ROUND)
    if p.motif == "stripe":
        return "".join('<rect x="150" y="%g" width="460" height="%g" fill="%s"/>'
                       % (cy + dy, 22 * k, svgkit.base("sun"))
                       for dy in (-40 * k, 10 * k))
    return ""


def body(p):
    parts = [
        # Arms and shirt go on 384 points below the window's standard bottom edge (y 1024), for
        # windows taller than the game's box.
        patients.arms(p, (196, 490), 796, 64, 650, 30),
        '<path d="%s" fill="%s"/>' % (SHIRT, p.shirt),
        '<g clip-path="url(#shirt-clip)">%s'
        '<path d="M 486 832 L 486 1048 L 446 1048 Q 454 900 468 832 Z" fill="%s"/>'
        '<rect x="446" y="1040" width="40" height="400" fill="%s"/>'
        '<path d="M 556 806 L 561 826 L 488 832 Q 520 820 556 806 Z" fill="%s"/></g>'
        % (motif(p, 375, 900) if p.motif == "stripe" else "", p.shirt_shade, p.shirt_shade, p.shirt_shade),
        '<path d="M 327 740 Q 375 800 423 740 L 433 742 Q 375 820 317 742 Z" fill="%s" %s stroke-linejoin="round"/>'
        % (p.shirt_shade, OUT),
        '<path d="%s" fill="none" %s stroke-linejoin="round"/>' % (SHIRT, OUT),
        '<path d="M 470 752 Q 490 790 488 830" fill="none" %s stroke-linecap="round"/>' % OUT,
        '<path d="M 280 752 Q 260 790 262 830" fill="none" %s stroke-linecap="round"/>' % OUT,
        '<ellipse cx="236" cy="776" rx="24" ry="10" transform="rotate(-24 236 776)" fill="#FFFFFF" opacity="0.55"/>',
    ]
    if p.motif != "stripe":
        parts.append(motif(p, 375, 906))
    return "".join(parts), '<clipPath id="shirt-clip"><path d="%s"/></clipPath>' % SHIRT


def bow(cx, cy, k=1.0):
    """A hair bow: two rounded loops and a knot."""
    base, shade = patients.BOW
    loops = ('<path d="M {x} {y} C {a} {t} {a} {b} {x} {y} Z M {x} {y} C {c} {t} {c} {b} {x} {y} Z"'
             .format(x=cx, y=cy, a=cx - 40 * k, c=cx + 40 * k, t=cy - 30 * k, b=cy + 30 * k))
    return (loops + ' fill="%s" %s %s/>' % (base, OUT, ROUND)
            + '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, 11 * k, shade, OUT))


def hair_fringe(p):
    body, defs = shaded(FRINGE, p.hair, p.hair_shade, clip_id="hair-clip")
    tuft = ('<path d="M 352 222 C 336 188 362 160 398 170 C 380 178 374 196 392 220 Z" fill="%s" %s %s/>'
            % (p.hair, OUT, ROUND))
    strands = ('<path d="M 300 262 C 320 290 322 320 316 346" fill="none" stroke="%s" stroke-width="5" '
               'stroke-linecap="round"/><path d="M 440 258 C 460 286 466 316 458 342" fill="none" stroke="%s" '
               'stroke-width="5" stroke-linecap="round"/>' % (p.hair_shade, p.hair_shade))
    body = body.replace("</g>", "</g>" + strands, 1)
    return tuft + body, defs


def hair_curls(p):
    """Short curls: a cap of round curls from temple to temple, a row of them over the forehead."""
    circles = [(373 + 176 * math.cos(math.radians(a)), 440 - 196 * math.sin(math.radians(a)), 38)
               for a in (164, 139, 114, 90, 66, 41, 16)]
    circles += [(x, 360 + (8 if k % 2 else 0), 30) for k, x in enumerate(range(236, 520, 47))]
    circles += [(373, 300, 100), (292, 318, 76), (454, 318, 76)]
    return blobs(circles, p.hair, p.hair_shade, "hair-clip")


def hair_ponytail(p):
    """The girl: a swept fringe and a high ponytail out to her left (the right of the picture),
    tied with a bow."""
    tail = ("M 528 262 C 600 214 676 262 674 352 C 672 430 652 492 626 532 C 614 490 598 450 578 420 "
            "C 564 398 550 382 538 374 Z")
    parts, defs = [], []
    b, d = shaded(tail, p.hair, p.hair_shade, dx=-7, dy=-9, clip_id="tail-clip")
    parts.append(b)
    defs.append(d)
    parts.append('<path d="M 600 300 C 628 340 632 400 620 460" fill="none" stroke="%s" stroke-width="5" '
                 'stroke-linecap="round"/>' % p.hair_shade)
    cap, d = shaded(SWEPT, p.hair, p.hair_shade, clip_id="hair-clip")
    defs.append(d)
    parts.append(cap)
    parts.append('<path d="M 330 250 C 350 240 384 236 410 242" fill="none" stroke="%s" stroke-width="5" '
                 'stroke-linecap="round"/>' % p.hair_shade)
    parts.append(bow(548, 272))
    return "".join(parts), "".join(defs)


def hair_spikes(p):
    """Spiky hair swept over to his right (the left of the picture): a crown of rounded spikes,
    longest on that side, and a spiky fringe."""
    pts = [(204, 448), (180, 402), (172, 352)]
    n = 8
    for k in range(n + 1):
        a = math.radians(164 - k * 148.0 / n)
        pts.append((373 + 200 * math.cos(a), 408 - 186 * math.sin(a)))
        if k < n:
            t = math.radians(164 - (k + 0.5) * 148.0 / n + 9)
            reach = 1 + 0.14 * max(0.0, -math.cos(t))  # the spikes sweep out to the left
            pts.append((373 + 238 * reach * math.cos(t), 408 - 250 * math.sin(t)))
    pts += [(574, 352), (566, 402), (542, 448), (522, 384), (490, 402), (468, 348), (438, 396), (412, 342),
            (380, 394), (352, 340), (322, 392), (292, 346), (262, 392), (236, 352), (224, 410)]
    shape = "M " + " L ".join("%g %g" % xy for xy in pts) + " Z"
    body, defs = shaded(shape, p.hair, p.hair_shade, clip_id="hair-clip")
    return body, defs


HAIRS = {"fringe": hair_fringe, "curls": hair_curls, "ponytail": hair_ponytail, "spikes": hair_spikes}


def hair(p):
    body, defs = HAIRS[p.style](p)
    return body + svgkit.highlight(262, 270, 36, 13, -32), defs


def nose(p):
    clip = '<clipPath id="nose-clip"><ellipse cx="375" cy="612" rx="20" ry="15"/></clipPath>'
    return ('<ellipse cx="375" cy="612" rx="20" ry="15" fill="%s"/>'
            '<ellipse cx="371" cy="608" rx="20" ry="15" fill="%s" clip-path="url(#nose-clip)"/>'
            '<ellipse cx="375" cy="612" rx="20" ry="15" fill="none" %s/>'
            '<ellipse cx="367" cy="605" rx="6" ry="3.5" transform="rotate(-20 367 605)" fill="#FFFFFF" opacity="0.55"/>'
            % (p.skin_shade, p.skin, OUT)), clip


def drawn(part):
    """A part's drawing as (body, defs)."""
    body = part()
    return body if isinstance(body, tuple) else (body, "")


def picture(box, part):
    return lambda: svgkit.framed(*box, *drawn(part))


def pictures():
    out = {"char1_line.png": picture(BOXES["line"], line)}
    for p in patients.PATIENTS:
        n = p.number
        out["char%d_ear_L.png" % n] = picture(BOXES["ear_L"], lambda p=p: ear(p, "L"))
        out["char%d_ear_R.png" % n] = picture(BOXES["ear_R"], lambda p=p: ear(p, "R"))
        out["char%d_face.png" % n] = picture(BOXES["face"], lambda p=p: face(p))
        out["char_%d_body.png" % n] = picture(BOXES["body"], lambda p=p: body(p))
        out["char%d_hair.png" % n] = picture(HAIR_BOXES[p.style], lambda p=p: hair(p))
        out["char%d_nose.png" % n] = picture(BOXES["nose"], lambda p=p: nose(p))
    return out


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
