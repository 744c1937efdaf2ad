#!/usr/bin/env python3
"""Puts the built pictures of the brain cleaning, wound care, germ and cast scenes together the way
those scenes place them, to look at.

    python3 assemble-brain.py RESOURCES OUT.png [phase2|phase3|phase4|phase5|hair] [TILE] [PATIENT]

phase2: the brain-top view at rest and bothered, then each brain cleaning tool at work.
phase3: holes, wounds and stains; dropper, bandaid, picker, cotton and the x-ray at work.
phase4: germs and thorns; pulling, the bin flight's end, the plaster on its plate and stuck on.
phase5: the patient with the cast, the colouring view, the scissors and the medicine spoon.
hair:   the six hair flutter frames on their own tiles.
TILE, a tile's number counted from 0, renders that tile alone at full size ("all" for every
tile); PATIENT (1 to 4, default 1) is whose brain-top view is shown.

Every item is (picture, design x, design y, z, options); options: anchor, flip, rot (degrees
clockwise), sx, sy, opacity. Items are drawn by z, then in list order, like the scenes' nodes.
The picture embedding and the tiles come from assemble-patient.py.
"""
import importlib.util
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("assemble_patient", os.path.join(HERE, "assemble-patient.py"))
patient = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(patient)

# The patients' layouts, as the brain-top family draws them (patient 1 unless PATIENT is given).
_spec = importlib.util.spec_from_file_location(
    "brain_top_family", os.path.join(HERE, "..", "pictures", "brain", "brain_top.family.py"))
brain_top = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(brain_top)
PATIENT = 1


def brain_view(face=1, brow=11, hair=1, lift=(0, 0), brow_in=0, brow_scale=1.0, z=0, layer_z=1):
    """The nine pictures of the brain-top view at the patient's places. In the brain cleaning
    scene the brows and ears sit in the character layer (layer_z) above the rest (z)."""
    c = "brain_top_char_%d_" % PATIENT
    at = brain_top.LAYOUT[PATIENT]
    dx, dy = lift
    (bx, by), (fx, fy), (lx, ly), (ex, ey) = at["body"], at["face"], at["brow"], at["ear"]
    (hx, hy), (nx, ny), (cx, cy) = at["hair"], at["nose"], at["brain"]
    right_brow = 483 if PATIENT == 3 else 477
    return [
        (c + "body.png", bx, by, z, {}),
        (c + "face_%d.png" % face, fx, fy, z, {}),
        (c + "eyebrow%d.png" % brow, lx + brow_in, ly, layer_z, dict(sx=brow_scale, sy=brow_scale)),
        (c + "eyebrow%d.png" % brow, right_brow - brow_in, ly, layer_z, dict(flip=True, sx=brow_scale, sy=brow_scale)),
        (c + "ear.png", 142 + dx, ey + dy, layer_z, dict(flip=True)),
        (c + "ear.png", ex + dx, ey + dy, layer_z, {}),
        (c + "hair_%d.png" % hair, hx, hy, z, {}),
        ("Brain_inner_part.png", cx, cy, z, {}),
        (c + "nose.png", nx + dx, ny + dy, z, {}),
    ]


WATER = [(317, 742), (389, 733), (283, 688), (460, 699), (350, 612), (465, 610), (305, 520), (463, 523)]
DUST = [(418, 784), (330, 784), (280, 704), (488, 720), (488, 630), (280, 590), (360, 714), (440, 660),
        (410, 590), (445, 538), (355, 532)]
DRIPS = [(329, 732), (374, 720), (399, 725), (425, 751), (315, 743), (256, 719), (284, 676), (318, 665),
         (430, 684), (472, 673), (483, 695), (479, 728), (291, 622), (319, 595), (353, 610), (400, 635),
         (418, 640), (434, 562), (465, 573), (470, 603), (508, 596), (261, 555), (288, 505), (339, 511),
         (450, 502), (475, 521), (493, 553)]
TRASH = [(412, 575), (260, 701), (423, 805), (264, 534), (499, 697), (361, 709), (311, 786), (362, 803),
         (435, 511), (336, 510), (235, 646), (505, 638), (288, 645)]


def water(opacity):
    return layer([("water%d.png" % (i + 1), x, y, 5, dict(opacity=opacity)) for i, (x, y) in enumerate(WATER)])


def dust(opacity=1.0):
    return layer([("dust%d.png" % (i + 1), x, y, 5, dict(opacity=opacity)) for i, (x, y) in enumerate(DUST)])


def trash(count=13):
    return layer([("Trash_%d.png" % (i + 1), x, y, 5, {}) for i, (x, y) in enumerate(TRASH[:count])])


def syringe(x, y, placed):
    rot = dict(rot=-20)
    if not placed:
        return [("injection_part_4.png", x, y + 7, 3, rot), ("injection_part_22.png", x, y, 3, rot),
                ("injection_part_3.png", x - 18, y + 52, 3, rot), ("injection_part_1.png", x, y, 3, rot)]
    return [("injection_part_4.png", 400, 700, 3, rot),
            ("injection_part_22.png", 428, 616, 3, dict(rot=-20, anchor=(0.5, 0.2))),
            ("injection_part_3.png", 434, 608, 3, dict(rot=-20, anchor=(0.5, 0.0))),
            ("injection_part_1.png", 400, 693, 3, rot)]


def syringe_pushed(events):
    """The placed syringe after some plunger pushes: (+2, -6) and liquid scale -0.06 each."""
    return [("injection_part_4.png", 400, 700, 3, dict(rot=-20)),
            ("injection_part_22.png", 428, 616, 3, dict(rot=-20, anchor=(0.5, 0.2), sy=1 - 0.06 * events)),
            ("injection_part_3.png", 434 + 2 * events, 608 - 6 * events, 3, dict(rot=-20, anchor=(0.5, 0.0))),
            ("injection_part_1.png", 400, 693, 3, dict(rot=-20))]


def phase2():
    rest = brain_view() + water(0.0) + dust() + trash()
    tx, ty = 290, 560
    spray = brain_view(face=2, brow=22) + water(0.6) + dust(0.5) + trash() + [
        ("Water_sprayer.png", tx, ty, 5, dict(anchor=(0.9, 0.6), flip=True)),
        ("WaterDrop5_Animation.png", tx + 63, ty + 167, 5, dict(anchor=(0.1, 1.0)))] + layer([
            ("WaterDrop.png", x, y + 20, 5, {}) for x, y in DRIPS[::3]])
    dx, dy = 250, 540
    dryer = brain_view(face=2, brow=22, hair=4, lift=(0, 5)) + water(0.5) + trash() + [
        ("water_dryer.png", dx, dy, 3, dict(anchor=(0.85, 0.75))),
        ("DryerIntersect.png", dx, dy, 3, dict(anchor=(0.0, 0.5), rot=-45, opacity=0.5))]
    vx, vy = 280, 420
    vacuum = brain_view(face=2, brow=22, hair=6, lift=(0, 5)) + trash(9) + [
        ("Wacuume_cleaner_long.png", vx, vy, 3, dict(anchor=(0.85, 0.6))),
        ("VaccumeDot.png", vx + 60, vy + 105, 3, dict(opacity=0.25)),
        ("VaccumeDot.png", vx + 150, vy + 305, 3, dict(opacity=0.25))]
    sting = brain_view(face=2, brow=22, brow_in=10, brow_scale=0.7, lift=(10, 10)) + syringe(0, 0, True)
    drag = brain_view() + syringe(250, 600, False) + [("playarea_indicate.png", 448, 565, 3, {})]
    pushed = brain_view(face=2, brow=22) + syringe_pushed(12)
    return [("rest, dust and trash", rest), ("bothered", brain_view(face=2, brow=22, hair=6, lift=(0, 5))),
            ("syringe dragged", drag), ("syringe placed", sting), ("plunger home", pushed),
            ("all wet", brain_view() + water(1.0)), ("spray", spray), ("dryer", dryer), ("vacuum", vacuum),
            ("hints", brain_view() + hints(["01injection.png", "water.png", "waterdryer.png", "3_trash.png"]))]


def hints(names):
    return [(name, 675, 90 + 160 * i, 10, {}) for i, name in enumerate(names)]


def layer(items):
    """Items of the character layer (z 1 in the scene layer): their own z orders them inside it."""
    return [(name, x, y, 1 + z / 1000.0, opts) for name, x, y, z, opts in items]


HOLES = [(449, 680), (328, 687), (272, 615), (420, 610), (312, 520), (460, 535)]
MARKS = [(449, 835), (328, 842), (272, 770), (420, 765), (312, 675), (460, 690)]
WOUNDS = [(447, 711, 40), (260, 655, 90), (382, 608, -40), (290, 553, -40), (385, 505, 0), (483, 550, 60)]
STAINS = [(321, 650), (455, 760), (294, 495), (456, 595)]


def phase3_view(hair=1, face=1, brow=11, holes=6, wounds=None, stains=1.0, bandaged=()):
    """The wound care scene's head: every part in the character layer, the nose at z 2."""
    view = [(n, x, y, 2 if "nose" in n else z, o) for n, x, y, z, o in brain_view(face, brow, hair, z=0, layer_z=0)]
    view += [("playarea_hole.png", x, y, 5, dict(sx=1.2, sy=1.2)) for x, y in HOLES[:holes]]
    view += [("playarea_bainded_injury.png", x, y, 5, dict(rot=r)) for x, y, r in WOUNDS[:6 if wounds is None else wounds]]
    view += [("playarea_bloodpart_%d.png" % (i + 1), x, y, 5, dict(opacity=stains)) for i, (x, y) in enumerate(STAINS)]
    view += [("playarea_bandaid_%d.png" % d, WOUNDS[w][0], WOUNDS[w][1], 6, dict(rot=WOUNDS[w][2])) for w, d in bandaged]
    return layer(view)


def dropper(bx, by, pressed=False, drop=None):
    items = [("Dropper_liquid.png", bx, by - 120, 3, dict(anchor=(0.5, 0.1))),
             ("Dropper_btn_pressed.png" if pressed else "Dropper_btn.png", bx, by, 3, dict(anchor=(0.5, 0.9)))]
    if drop is not None:
        items.append(("Dropper_drop_move.png", bx, by - drop, 3, dict(sx=1.2, sy=1.2)))
    return items


XRAY_PARTS = [("vessel_1_top_part.png", 284, 795, -45, (0.5, 1.0)), ("vessel_1_down_part.png", 518, 552, -45, (0.5, 0.0)),
              ("blue_vessel_top_part.png", 218, 685, -60, (0.5, 1.0)), ("blue_vessel_down_part.png", 487, 498, -60, (0.5, 0.0))]
DROPS = [(382.11, 690.74), (413.01, 656.8), (320.19, 585.91), (353.15, 571.87)]


def xray(stretch=1.0, repaired=False):
    items = [("x_ray_timebrain_inner_view.png", 378, 649, 6, {}), ("red_vessel_fixed1.png", 308, 737, 7, {}),
             ("red_vessel_fixed2.png", 406, 572, 7, dict(rot=45))]
    if repaired:
        items += [("vessel_1_fixed_red_colored.png", 400, 673, 20, dict(rot=-45)),
                  ("vessel_2_fixed_red_colored.png", 357, 600, 20, dict(rot=-60))]
    else:
        items += [(n, x, y, 8, dict(rot=r, anchor=a, sy=stretch)) for n, x, y, r, a in XRAY_PARTS]
        items += [("Blood_drop.png", x + 4 * k, y - 30 * k, 8, {}) for x, y in DROPS for k in range(2)]
    return layer(items) + [("X_ray.png", 377, 380, 103, dict(anchor=(0.5, 0.0)))]


def picker():
    items = [("bandaid_bg.png", 383, 511, 200, {}), ("playarea_bandaid_plate.png", 383, 511, 200, {}),
             ("playarea_bandaid_close.png", 710, 747, 200, {})]
    places = [(x, y) for y in (640, 400) for x in (130, 255, 380, 505, 633)]
    items += [("bandaid_thumb_%d.png" % i, x, y, 200, {}) for i, (x, y) in enumerate(places)]
    return items


def phase3():
    bag3 = ["dropper_demo.png", "bandage_demo.png", "cotton_demo.png", "x-ray_demo.png"]
    rest = phase3_view() + [(n, 80, y, 3, {}) for n, y in zip(bag3, (744, 591, 425, 258))] + \
        [("playarea_button_0.png", 80, 591, 2, {})]
    marker = phase3_view(holes=6) + [("Dropper_Hint.png", 449, 835, 3, dict(anchor=(0.5, 0.9)))] + dropper(150, 760)
    dropping = phase3_view(face=2, brow=22, hair=4) + dropper(449, 835, True, 140) + \
        [("Dropper_Hint.png", 328, 842, 3, dict(anchor=(0.5, 0.9)))]
    bandaging = phase3_view(face=2, brow=22, bandaged=[(0, 0), (1, 1), (2, 2)]) + \
        [("bandaid_thumb_1.png", 300, 560, 5, dict(sx=0.75, sy=0.75))]
    bandaged = phase3_view(bandaged=[(w, d) for w, d in zip(range(6), (3, 4, 5, 6, 8, 9))])
    wiping = phase3_view(face=2, stains=0.4, hair=6) + [("cotton.png", 330, 640, 3, {}),
                                                         ("cotton_red.png", 330, 640, 3, dict(opacity=0.6))]
    clean = phase3_view(holes=0, wounds=0, stains=0.0)
    return [("holes, wounds, stains, bag", rest), ("dropper and marker", marker), ("a drop falls", dropping),
            ("bandaid going on", bandaging), ("picker", phase3_view() + picker()), ("all bandaged", bandaged),
            ("cotton", wiping), ("x-ray", clean + xray()), ("x-ray stretched", clean + xray(1.2)),
            ("x-ray repaired", clean + xray(repaired=True)),
            ("hints", clean + hints(["drop.png", "1_band_aid.png", "2_cotton.png", "4_x-ray.png"]))]


SMALL = [(265, 675), (385, 505), (481, 565), (385, 620), (268, 575), (465, 750)]
BLUE = [(267, 756, 0, 1.0), (268, 754, -50, 0.9), (267, 756, 50, 0.9), (519, 579, 0, 1.0), (518, 581, -50, 0.9),
        (518, 583, 50, 0.9)]
SKIN = [(310, 680), (401, 679), (294, 575), (462, 637), (332, 477), (435, 508)]
THORN = [(310, 695), (401, 694), (294, 590), (462, 652), (333, 492), (435, 523)]


def phase4_view(face=1, brow=11, small=True, blue=True, thorns=True, frame=1, pull=None):
    view = [(n, x, y, 2 if "nose" in n else z, o) for n, x, y, z, o in brain_view(face, brow, 1, z=0, layer_z=0)]
    if small:
        view += [("playarea_Germ%d_%d.png" % (i + 1, frame), x, y, 6, {}) for i, (x, y) in enumerate(SMALL)]
    if blue:
        view += [("new_blue_germ_%d.png" % frame, x, y, 6, dict(anchor=(0.55, 0.02), rot=r, sx=s, sy=s))
                 for x, y, r, s in BLUE]
    if thorns:
        for i, ((sx, sy), (tx, ty)) in enumerate(zip(SKIN, THORN)):
            skin, thorn = (0.4, 1.0) if pull != i else (1.4, 1.4)
            view.append(("playarea_fork_skin.png", sx, sy, 5, dict(anchor=(0.6, 0.0), sx=0.8, sy=skin)))
            view.append(("playarea_fork.png", tx, ty, 5, dict(anchor=(0.6, 0.2), sy=thorn)))
    return layer(view)


def phase4():
    bin_ = layer([("playarea_dustbin_Part_bottom.png", 208, 95, 200, {})])
    pests = phase4_view() + bin_
    blinking = phase4_view(frame=2) + bin_
    pulling = phase4_view(face=2, brow=22, pull=2) + bin_ + layer([
        ("new_blue_germ_2.png", 620, 760, 200, dict(anchor=(0.5, 1.0))),
        ("playarea_Germ2_1.png", 170, 190, 200, dict(rot=60, sx=0.5, sy=0.5))])
    popping = phase4_view(small=False) + bin_ + layer([("playarea_gems_blast_%d.png" % f, x, y, 6, dict(sx=1.1, sy=1.1))
                                                       for f, (x, y) in zip(range(1, 6), SMALL)])
    stretched = phase4_view(blue=False) + bin_ + layer([("new_blue_germ_2.png", 519, 579, 200,
                                                         dict(anchor=(0.55, 0.02), rot=-60, sx=1.4, sy=1.4))])
    plate = phase4_view(small=False, blue=False, thorns=False) + [("plate.png", 580, 116, 300, {}),
                                                                  ("playarea_plaster_btn.png", 543, 182, 300, {})]
    stuck = phase4_view(small=False, blue=False, thorns=False) + [("brain_top_char_1_plaster.png", 378, 658, 98, {})]
    return [("germs and thorns", pests), ("blink frames", blinking), ("pulling, carrying, binning", pulling),
            ("pops 1 to 5", popping), ("blue germ stretched", stretched), ("plaster on its plate", plate),
            ("plaster stuck on", stuck)]


PATIENT = [("char1_ear_L.png", 205, 431, 0), ("char1_ear_R.png", 554, 431, 0), ("char1_face.png", 373, 530, 2),
           ("char_1_body.png", 382, 510, 3), ("char1_hair.png", 378, 728, 4), ("char1_eyebrow_5_L.png", 290, 590, 7),
           ("char1_eyebrow_5_R.png", 458, 590, 7), ("char1_whitepart_L.png", 300, 470, 3),
           ("char1_whitepart_R.png", 448, 470, 3), ("char1_eyeani_2_L.png", 290, 500, 5),
           ("char1_eyeani_2_R.png", 458, 500, 5), ("char1_eyeball_L.png", 300, 465, 3),
           ("char1_eyeball_R.png", 448, 465, 3), ("char1_nose.png", 375, 410, 4)]


def phase5_patient(mouth=14, cast=True):
    items = [(n, x, y, z, {}) for n, x, y, z in PATIENT] + [("char1_lips%d.png" % mouth, 380, 350, 4, {})]
    if cast:
        items.append(("PlasterHead1.png", 375, 781, 20, dict(sx=0.75, sy=0.9)))
    return layer(items)


def medicine(spoon=None):
    items = [("MedicalPlate.png", 600, 85, 20, {}), ("MEDICINE_BOTTLE.png", 565, 150, 20, dict(sx=0.6, sy=0.6))]
    if spoon:
        x, y = spoon
        items = items[:1] + [("sapoon.png", x, y, 20, dict(anchor=(0.95, 0.85))),
                             ("madical.png", x - 173, y - 64, 20, dict(anchor=(0.5, 1.0)))]
    return items + [("playarea_light_btn.png", 694, 905, 22, dict(anchor=(0.2, 0.2)))]


def colouring(scissors=False):
    items = [("board.png", 384, 512, 30, {}), ("PlasterHead1.png", 381, 365, 31, {})]
    xs = (150, 255, 360, 465, 570)
    items += [("Color%d_Bottle.png" % (i + 1), xs[i % 5], 775 if i < 5 else 650, 40, {}) for i in range(10)]
    items += [("BTN_Eraser.png", 200, 110, 40, {}), ("knife.png", 568, 110, 40, {}), ("right_demo.png", 384, 110, 40, {})]
    if scissors:
        items[-2] = ("playarea_button_0.png", 568, 110, 40, {})
        items += [("ani02.png", 470, 420, 700, {})]
    return items


def phase5():
    return [("patient with the cast", phase5_patient()), ("medicine at the mouth", phase5_patient(15) + medicine((560, 390))),
            ("rest with medicine", phase5_patient() + medicine()), ("colouring view", phase5_patient() + colouring()),
            ("scissors out", phase5_patient() + colouring(True)),
            ("cast cut off", phase5_patient(cast=False) + medicine()),
            ("scissors frames", [("ani01.png", 250, 600, 1, {}), ("ani02.png", 500, 600, 1, {}),
                                 ("PlasterHead1_Iphone.png", 384, 300, 1, {})])]


def bag(names):
    ys = (744, 591, 425, 258)
    return [(name, 80, y, 3, {}) for name, y in zip(names, ys)]


def page(entries, cols=4, scale=0.5):
    pics = patient.Pictures(page.folder)
    tiles = []
    for label, items in entries:
        order = sorted(enumerate(items), key=lambda e: (e[1][3], e[0]))
        body = patient.background(pics) + "\n".join(place(pics, item) for _, item in order)
        tiles.append((label, body))
    return patient.grid(tiles, scale=scale, cols=cols)


def place(pics, item):
    name, x, y, _, opts = item
    svg = patient.node(pics, name, x, y, anchor=opts.get("anchor", (0.5, 0.5)), flip=opts.get("flip", False),
                       rotation=opts.get("rot", 0.0), sx=opts.get("sx", 1.0), sy=opts.get("sy", 1.0))
    if "opacity" in opts:
        svg = '<g opacity="%g">%s</g>' % (opts["opacity"], svg)
    return svg


def hair_frames():
    return [("hair %d" % k, brain_view(hair=k)) for k in range(1, 7)]


MODES = {"phase2": phase2, "phase3": phase3, "phase4": phase4, "phase5": phase5, "hair": hair_frames}


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: assemble-brain.py RESOURCES OUT.png [%s]" % "|".join(MODES))
    page.folder, out = sys.argv[1], sys.argv[2]
    mode = sys.argv[3] if len(sys.argv) > 3 else "phase2"
    global PATIENT
    PATIENT = int(sys.argv[5]) if len(sys.argv) > 5 else 1
    entries = MODES[mode]()
    if len(sys.argv) > 4 and sys.argv[4] != "all":  # one tile at full size
        svg = page([entries[int(sys.argv[4])]], cols=1, scale=1.0)
    else:
        svg = page(entries, cols=4 if len(entries) > 3 else len(entries))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg)
        name = f.name
    try:
        subprocess.run(["rsvg-convert", "-o", out, name], check=True)
    finally:
        os.unlink(name)


if __name__ == "__main__":
    main()
