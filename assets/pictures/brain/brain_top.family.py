#!/usr/bin/env python3
"""The patients seen from above with the top of the skull open (the brain-top view of the brain
cleaning, wound care and germ scenes): "brain_top_char_%d_body.png" and the rest for patients 1
to 4, and the pictures every patient shares: the brain, its x-ray view and the plaster.

Drawn in the design space (768 x 1024, y downwards here, so a design point (X, Y) is the point
(X, 1024 - Y) of the drawing). Every part's frame is centred on the point the scenes place that
patient's part at (LAYOUT), and the parts are drawn where they meet on screen, so they line up
when placed with the default centre anchor. Skin, hair, shirt and hairstyle come from
tools/patients.py.

The head is a wide round skull (centre line x 376) with the ears at its widest point, the open
skull (a cream bone rim around a pink brain) in the middle, a ring of hair round it with a
scalloped fringe, and in front, towards the bottom of the screen, the forehead with the brows,
two eyes looking up at the player and the tip of the nose. The T-shirt's shoulders and chest
show round and below the head.

Drawing order differs between the scenes (the ears and brows lie above the hair in one scene and
below it in the next), so the parts only touch at edges where either order looks right: the
fringe stops above the brows, and the hair stays inside the skull outline where the ears join.

One picture is exported per hair frame: the six flutter frames differ only in how far the locks
on the back of the head are blown over.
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

# Where the scenes place each patient's parts (design points), patient 1 first; the others
# differ only where given.
LAYOUT = {1: dict(body=(382, 504), face=(367, 607), brow=(276, 435), ear=(610, 621), hair=(374, 632),
                  nose=(380, 330), brain=(378, 649))}
LAYOUT[2] = dict(LAYOUT[1], hair=(370, 605))
LAYOUT[3] = dict(LAYOUT[1], body=(382, 514), brow=(276, 458), hair=(370, 601), nose=(377, 340), brain=(376, 652))
LAYOUT[4] = dict(LAYOUT[1], hair=(369, 602))
# Patient 3's brows sit higher on her forehead, and so do her eyes.
EYES_Y = {1: 632, 2: 632, 3: 612, 4: 632}

SIZES = dict(body=(756, 1808), face=(490, 666), brow=(110, 70), ear=(100, 140), nose=(80, 64),
             brain=(380, 360), plaster=(420, 400))
HAIR_SIZE = {1: (500, 592)}  # the other styles reach further round the head
WIDE_HAIR = (560, 668)

HEAD = ("M 144 405 C 144 267 248 155 376 155 C 504 155 608 267 608 405 C 608 572 516 700 440 724 "
        "Q 376 744 312 724 C 236 700 144 572 144 405 Z")
SHIRT = ("M 200 462 L 552 462 C 626 466 690 500 718 572 L 744 650 L 668 668 L 668 1440 L 100 1440 L 100 668 "
         "L 24 650 L 50 572 C 78 500 126 466 200 462 Z")
# Hair: the whole skull cap down to a scalloped fringe under the brain; the brain picture lies
# above it, so only the ring round the open skull shows.
HAIR = ("M 144 405 C 144 267 248 155 376 155 C 504 155 608 267 608 405 C 608 440 604 474 596 506 "
        "Q 574 526 552 516 Q 530 548 498 540 Q 474 572 438 556 Q 408 584 376 564 Q 344 584 314 556 "
        "Q 278 572 254 540 Q 222 548 200 516 Q 178 526 156 506 C 148 474 144 440 144 405 Z")
# One lock of hair of each style, pointing up from its root at the origin.
LOCKS = {
    "fringe": "M -20 10 C -24 -18 -8 -42 14 -50 C 6 -34 14 -16 20 10 Z",
    "ponytail": "M -20 10 C -24 -18 -8 -42 14 -50 C 6 -34 14 -16 20 10 Z",
    "curls": "M -24 10 C -34 -14 -18 -42 2 -42 C 24 -42 34 -16 22 10 Z",
    "spikes": "M -20 10 L 6 -60 L 20 10 Z",
}
# The locks on the back of the head: their roots, and their angles (degrees) in the six flutter
# frames, blown further over frame by frame.
ROOTS = [(376, 160), (280, 182), (472, 182), (202, 246), (550, 246)]
PONYTAIL = 4  # the lock the girl's ponytail takes the place of
# It grows higher up the head than that lock and points more upwards, clear of the lamp and the
# settings button that stand beside the head there.
PONYTAIL_ROOT, PONYTAIL_TURN = (486, 190), -30
ANGLES = [(0, -27, 27, -52, 52), (7, -21, 34, -47, 60), (14, -14, 41, -41, 67), (21, -7, 48, -35, 74),
          (28, 0, 55, -28, 81), (35, 7, 62, -21, 88)]

# The brain: two pink halves with a bumpy edge and soft folds.
LOBE_L = ("M 367.1 409.9 Q 372.6 447.3 352.9 469.3 Q 348.7 503.7 327.1 510.3 Q 314.2 535.0 295.0 525.0 "
          "Q 275.8 535.0 262.9 510.3 Q 241.3 503.7 237.1 469.3 Q 217.4 447.3 222.9 409.9 Q 208.8 377.0 222.9 344.1 "
          "Q 217.4 306.7 237.1 284.7 Q 241.3 250.3 262.9 243.7 Q 275.8 219.0 295.0 229.0 Q 314.2 219.0 327.1 243.7 "
          "Q 348.7 250.3 352.9 284.7 Q 372.6 306.7 367.1 344.1 Q 381.2 377.0 367.1 409.9 Z")
LOBE_R = ("M 533.1 409.9 Q 538.6 447.3 518.9 469.3 Q 514.7 503.7 493.1 510.3 Q 480.2 535.0 461.0 525.0 "
          "Q 441.8 535.0 428.9 510.3 Q 407.3 503.7 403.1 469.3 Q 383.4 447.3 388.9 409.9 Q 374.8 377.0 388.9 344.1 "
          "Q 383.4 306.7 403.1 284.7 Q 407.3 250.3 428.9 243.7 Q 441.8 219.0 461.0 229.0 Q 480.2 219.0 493.1 243.7 "
          "Q 514.7 250.3 518.9 284.7 Q 538.6 306.7 533.1 344.1 Q 547.2 377.0 533.1 409.9 Z")
FOLDS = ("M 236 272 Q 256 252 276 272 T 316 272 Q 332 260 344 268 M 226 338 Q 250 360 274 338 T 322 338 "
         "Q 340 330 356 342 M 232 408 Q 254 388 276 408 T 320 408 Q 336 420 352 410 M 246 474 Q 266 494 286 474 "
         "T 326 476 M 420 268 Q 436 256 452 270 T 488 268 Q 506 254 524 274 M 404 342 Q 424 330 444 344 "
         "T 484 342 Q 508 360 532 338 M 408 410 Q 426 420 442 408 T 482 408 Q 504 388 526 408 "
         "M 432 478 Q 452 494 472 476 T 512 472")
RIM = 'cx="378" cy="375" rx="182" ry="172"'
CAVITY = 'cx="378" cy="376" rx="168" ry="159"'


def sheet_point(design):
    return design[0], 1024 - design[1]


def frame(p, part, body, defs="", size=None):
    """The picture of `part` of patient p: its frame centred where the scene places it."""
    return svgkit.centred(sheet_point(LAYOUT[p.number][part]), size or SIZES[part], body, defs)


def skin_form(shape, p, clip_id, dx=-12, dy=-14):
    return ('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, shape),
            '<g clip-path="url(#%s)"><path d="%s" fill="%s"/><path d="%s" fill="%s" transform="translate(%g %g)"/>'
            % (clip_id, shape, p.skin_shade, shape, p.skin, dx, dy))


def body(p):
    parts = [
        # Arms and shirt go on 384 points below the window's standard bottom edge, for windows
        # taller than the game's box.
        patients.arms(p, (28, 666), 600, 74, 860, 34, shade_at=(56, 30)),
        '<path d="%s" fill="%s"/>' % (SHIRT, p.shirt),
        '<g clip-path="url(#shirt-clip)"><path d="M 668 600 L 668 1060 L 612 1060 Q 626 800 640 600 Z" fill="%s"/>'
        '<rect x="612" y="1050" width="56" height="400" fill="%s"/>'
        '<path d="M 744 650 L 668 668 L 668 640 Q 712 640 740 636 Z" fill="%s"/></g>'
        % (p.shirt_shade, p.shirt_shade, p.shirt_shade),
        '<path d="M 286 640 Q 376 880 466 640 L 478 646 Q 376 912 274 646 Z" fill="%s" %s stroke-linejoin="round"/>'
        % (p.shirt_shade, OUT),
        '<path d="M 286 640 Q 376 880 466 640 Z" fill="%s"/>' % p.skin_shade,
        '<path d="%s" fill="none" %s stroke-linejoin="round"/>' % (SHIRT, OUT),
        '<path d="M 100 668 Q 106 620 96 560 M 668 668 Q 662 620 672 560" fill="none" %s '
        'stroke-linecap="round"/>' % OUT,
        svgkit.highlight(78, 556, 30, 11, -60),
    ]
    return frame(p, "body", "".join(parts), '<clipPath id="shirt-clip"><path d="%s"/></clipPath>' % SHIRT)


def eye_open(p, x, y):
    lashes = ""
    if p.girl:
        sign = -1 if x < 376 else 1
        lashes = "".join('<path d="M %g %g l %g %g" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                         % (x + sign * 27 * math.cos(a), y - 21 * math.sin(a), sign * 11 * math.cos(a + 0.3),
                            -11 * math.sin(a + 0.3), INK) for a in (math.radians(d) for d in (30, 55, 80)))
    return ('<g transform="translate(%g %g)"><ellipse cx="0" cy="0" rx="27" ry="21" fill="#FFFFFF" %s/>'
            '<circle cx="0" cy="-6" r="13" fill="%s"/><circle cx="-5" cy="-11" r="4.5" fill="#FFFFFF"/>'
            '<circle cx="5" cy="-1" r="2" fill="#FFFFFF"/></g>%s' % (x, y, OUT, INK, lashes))


def face(p, bothered):
    """The skin of the head with the forehead, blush and two eyes: looking up, or squeezed shut."""
    y = EYES_Y[p.number]
    clip, fill = skin_form(HEAD, p, "head-clip")
    grow, opacity = (6, 0.8) if bothered else (0, 0.6)
    parts = [fill,
             '<ellipse cx="222" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"/>' % (y - 4 - 4 * bothered, 30 + grow,
                                                                                  14 + grow / 2, p.blush, opacity),
             '<ellipse cx="530" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"/>' % (y - 4 - 4 * bothered, 30 + grow,
                                                                                  14 + grow / 2, p.blush, opacity),
             "</g>", '<path d="%s" fill="none" %s/>' % (HEAD, OUT)]
    if bothered:
        parts.append('<path d="M 272 %g L 308 %g L 272 %g M 480 %g L 444 %g L 480 %g" fill="none" stroke="%s" '
                     'stroke-width="8" %s/>' % (y - 14, y + 1, y + 16, y - 14, y + 1, y + 16, INK, ROUND))
    else:
        parts.append(eye_open(p, 292, y) + eye_open(p, 460, y))
    if p.freckles:
        for cx in (222, 530):
            parts.extend('<circle cx="%g" cy="%g" r="3.5" fill="%s"/>' % (cx + dx, y + 8 + dy, p.hair_shade)
                         for dx, dy in ((-14, 0), (0, -5), (14, 0)))
    return frame(p, "face", "".join(parts), clip)


def brow(p, bothered):
    """The left brow (the right one is the same picture flipped), around its frame's centre."""
    cx, cy = sheet_point(LAYOUT[p.number]["brow"])
    d = ("M -36 11 Q -8 9 10 -1 Q 24 -9 36 -19" if bothered else "M -36 7 Q -2 -19 36 -1")
    thick = 11 if p.girl else 15
    body = ('<g transform="translate(%g %g)"><path d="%s" fill="none" stroke="%s" stroke-width="%d" %s/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%d" %s/></g>'
            % (cx, cy, d, INK, thick + 12, ROUND, d, p.hair_shade, thick, ROUND))
    return frame(p, "brow", body)


def ear(p):
    """The right ear, sticking out at the skull's widest point; the left one is its mirror image."""
    return frame(p, "ear", '<ellipse cx="620" cy="404" rx="34" ry="54" transform="rotate(8 620 404)" fill="%s" %s/>'
                 '<path d="M 606 374 C 632 368 642 396 632 420 C 626 434 614 432 610 424" fill="none" stroke="%s" '
                 'stroke-width="9" stroke-linecap="round"/>%s'
                 % (p.skin, OUT, p.skin_shade, svgkit.highlight(626, 372, 7, 12, -10)))


def nose(p):
    cx, cy = sheet_point(LAYOUT[p.number]["nose"])
    clip = '<clipPath id="nose-clip"><ellipse cx="%g" cy="%g" rx="28" ry="21"/></clipPath>' % (cx, cy)
    body = ('<ellipse cx="%g" cy="%g" rx="28" ry="21" fill="%s"/>'
            '<ellipse cx="%g" cy="%g" rx="28" ry="21" fill="%s" clip-path="url(#nose-clip)"/>'
            '<ellipse cx="%g" cy="%g" rx="28" ry="21" fill="none" %s/>%s'
            % (cx, cy, p.skin_shade, cx - 6, cy - 6, p.skin, cx, cy, OUT,
               svgkit.highlight(cx - 11, cy - 9, 8, 4.5, -20)))
    return frame(p, "nose", body, clip)


def bow_at(x, y, angle):
    base, shade = patients.BOW
    return ('<g transform="translate(%g %g) rotate(%g) scale(1.35)">'
            '<path d="M 0 0 C -34 -26 -34 26 0 0 Z M 0 0 C 34 -26 34 26 0 0 Z"'
            ' fill="%s" %s %s/><circle r="9" fill="%s" %s/></g>' % (x, y, angle, base, OUT, ROUND, shade, OUT))


def locks(p, step):
    """The locks on the back of the head at flutter step 0 (rest) to 5; the girl's last lock is her
    ponytail."""
    parts = ['<g fill="%s" %s %s>' % (p.hair, OUT, ROUND)]
    for k, ((x, y), angle) in enumerate(zip(ROOTS, ANGLES[step])):
        grow = 1 + 0.04 * step
        wide = 1
        if p.style == "ponytail" and k == PONYTAIL:
            (x, y), angle = PONYTAIL_ROOT, angle + PONYTAIL_TURN
            grow *= 2.1
            wide = grow
        parts.append('<path d="%s" transform="translate(%g %g) rotate(%g) scale(%g %g)"/>'
                     % (LOCKS[p.style], x, y, angle, wide, grow))
    parts.append("</g>")
    return "".join(parts)


def bow(p, step):
    """The girl's bow, tied round her ponytail on the hair ring."""
    if p.style != "ponytail":
        return ""
    (x, y), a = PONYTAIL_ROOT, ANGLES[step][PONYTAIL] + PONYTAIL_TURN
    return bow_at(x + 8 * math.sin(math.radians(a)), y + 4, a / 3)


def hair(p, step):
    clip = '<clipPath id="hair-clip"><path d="%s"/></clipPath>' % HAIR
    ring = ('<g clip-path="url(#hair-clip)"><path d="%s" fill="%s"/>'
            '<path d="%s" fill="%s" transform="translate(-10 -12)"/>'
            '</g><path d="M 232 250 C 252 232 276 220 302 212 M 452 212 C 478 220 502 232 522 250 M 182 360 C 186 330 '
            '194 306 206 286 M 570 286 C 582 306 590 330 594 360" fill="none" stroke="%s" stroke-width="6" '
            'stroke-linecap="round"/><path d="%s" fill="none" %s stroke-linejoin="round"/>%s'
            % (HAIR, p.hair_shade, HAIR, p.hair, p.hair_shade, HAIR, OUT, svgkit.highlight(226, 236, 24, 9, -48)))
    return frame(p, "hair", locks(p, step) + ring + bow(p, step), clip, HAIR_SIZE.get(p.number, WIDE_HAIR))


def brain():
    parts = ['<ellipse %s fill="#FFF4DC" %s/>' % (RIM, OUT),
             '<ellipse %s fill="#E874A2" stroke="%s" stroke-width="4"/>' % (CAVITY, INK)]
    for side, lobe in (("L", LOBE_L), ("R", LOBE_R)):
        parts.append('<g clip-path="url(#lobe-%s)"><path d="%s" fill="#E874A2"/>'
                     '<path d="%s" fill="#FF9EC4" transform="translate(-9 -12)"/></g>' % (side, lobe, lobe))
    parts.append('<path d="%s" fill="none" stroke="#E874A2" stroke-width="7" stroke-linecap="round"/>' % FOLDS)
    parts.append('<path d="%s" fill="none" %s/><path d="%s" fill="none" %s/>' % (LOBE_L, OUT, LOBE_R, OUT))
    parts.append(svgkit.highlight(258, 262, 34, 14, -50))
    return "".join(parts), lobe_clips()


def lobe_clips():
    return ('<clipPath id="lobe-L"><path d="%s"/></clipPath><clipPath id="lobe-R"><path d="%s"/></clipPath>'
            % (LOBE_L, LOBE_R))


def xray():
    """The x-ray view of the brain: the same halves as pale glowing lines on a night-blue plate,
    laid exactly over the brain."""
    return ('<ellipse %s fill="#2E4A5A" %s/>'
            '<ellipse cx="378" cy="375" rx="176" ry="166" fill="none" stroke="#7FD3F7" stroke-width="4" opacity="0.5"/>'
            '<path d="%s" fill="#4FB3E0" opacity="0.25"/><path d="%s" fill="#4FB3E0" opacity="0.25"/>'
            '<path d="%s" fill="none" stroke="#7FD3F7" stroke-width="6" stroke-linecap="round" opacity="0.6"/>'
            '<path d="%s" fill="none" stroke="#DDF4FF" stroke-width="5" opacity="0.9"/>'
            '<path d="%s" fill="none" stroke="#DDF4FF" stroke-width="5" opacity="0.9"/>'
            '<ellipse cx="262" cy="256" rx="34" ry="12" transform="rotate(-50 262 256)" fill="#FFFFFF" opacity="0.3"/>'
            % (RIM, OUT, LOBE_L, LOBE_R, FOLDS, LOBE_L, LOBE_R))


def plaster():
    """The plaster that closes the brain at the end of the germ scene: a big cream sticking
    plaster with a soft white pad, a little crooked as if stuck on by a child."""
    holes = "".join('<circle cx="%d" cy="%d" r="7"/>' % xy for xy in (
        (220, 300), (220, 366), (220, 432), (536, 300), (536, 366), (536, 432), (310, 222), (378, 222), (446, 222),
        (310, 512), (378, 512), (446, 512)))
    return ('<g transform="rotate(-4 378 366)">'
            '<rect x="184" y="184" width="388" height="364" rx="70" fill="#F0DDB4" %s/>'
            '<rect x="178" y="176" width="388" height="360" rx="70" fill="#FFF4DC"/>'
            '<rect x="184" y="184" width="388" height="364" rx="70" fill="none" %s/>'
            '<rect x="258" y="256" width="240" height="220" rx="36" fill="#FFFFFF" %s/>'
            '<path d="M 498 300 L 498 440 Q 498 476 462 476 L 300 476 Q 380 440 498 300 Z" fill="#DDE6F0"/>'
            '<rect x="258" y="256" width="240" height="220" rx="36" fill="none" %s/>'
            '<g fill="#F0DDB4">%s</g>'
            '<path d="M 378 326 C 360 300 326 316 338 348 C 346 368 378 392 378 392 C 378 392 410 368 418 348 '
            'C 430 316 396 300 378 326 Z" fill="#FF9EC4" %s stroke-linejoin="round"/>%s</g>'
            % (OUT, OUT, OUT, OUT, holes, OUT, svgkit.highlight(244, 226, 36, 13, -40)))


def shared():
    """The pictures every patient shares, laid over the brain of the view."""
    centre = (378, 375)
    brain_body, brain_defs = brain()
    return {
        "Brain_inner_part.png": lambda: svgkit.centred(centre, SIZES["brain"], brain_body, brain_defs),
        "x_ray_timebrain_inner_view.png": lambda: svgkit.centred(centre, SIZES["brain"], xray()),
        "brain_top_char_1_plaster.png": lambda: svgkit.centred((378, 366), SIZES["plaster"], plaster()),
    }


def pictures():
    out = shared()
    for p in patients.PATIENTS:
        name = "brain_top_char_%d_%%s.png" % p.number
        out[name % "body"] = lambda p=p: body(p)
        out[name % "face_1"] = lambda p=p: face(p, False)
        out[name % "face_2"] = lambda p=p: face(p, True)
        out[name % "eyebrow11"] = lambda p=p: brow(p, False)
        out[name % "eyebrow22"] = lambda p=p: brow(p, True)
        out[name % "ear"] = lambda p=p: ear(p)
        for step in range(6):
            out[name % ("hair_%d" % (step + 1))] = lambda p=p, step=step: hair(p, step)
        out[name % "nose"] = lambda p=p: nose(p)
    return out


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
