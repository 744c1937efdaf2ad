"""The four patients: what tells them apart at a glance, shared by every family that draws them
(the live front view and its eyes, brows and mouths, the brain-top view, the picker's faces).

Every patient has the same shapes and places; only these parameters change. Colours are given
as (base, shade) like the palette of svgkit. Patient 3 is the girl.
"""
import svgkit

# Skin tones beyond the palette's one "skin", each with its one shade step and a blush that
# still shows on it.
SKINS = {
    "peach": ("#FFD3B0", "#F2B38A"),
    "brown": ("#B97A52", "#9A6039"),
    "tan": ("#EDB98E", "#D69A6C"),
    "fair": ("#FFE3CC", "#F5C7A4"),
}

# Hair colours: light enough on every skin that the one outline still reads around them.
HAIRS = {
    "wood": svgkit.PALETTE["wood"],
    "dark": ("#6B4A3E", "#4F342B"),
    "ginger": ("#F08A4B", "#D0672C"),
    "blond": ("#FFD54A", "#F2B322"),
}


class Patient:
    def __init__(self, number, skin, hair, shirt, style, blush, girl=False, motif=None, freckles=False):
        self.number = number
        self.skin, self.skin_shade = SKINS[skin]
        self.hair, self.hair_shade = HAIRS[hair]
        self.shirt, self.shirt_shade = svgkit.PALETTE[shirt]
        self.style = style  # the hairstyle's name: fringe, curls, ponytail, spikes
        self.blush = blush
        self.girl = girl  # lashes on the eyelids, slimmer brows, a bow in the hair
        self.motif = motif  # a little picture on the shirt's chest, or None
        self.freckles = freckles


PATIENTS = [
    Patient(1, "peach", "wood", "sky", "fringe", "#FF9EC4"),
    Patient(2, "brown", "dark", "mint", "curls", "#E85A4C", motif="star"),
    Patient(3, "tan", "ginger", "pink", "ponytail", "#FF7F6E", girl=True, motif="heart"),
    Patient(4, "fair", "blond", "orange", "spikes", "#FF9EC4", motif="stripe", freckles=True),
]

def arms(p, xs, top, width, height, rx, shade_at=(48, 24)):
    """The patient's bare arms hanging beside the shirt, from the sleeves down: one rounded form
    each at the given left edges, with a strip of shade down its right side (its top left corner
    at `shade_at` from the arm's)."""
    dx, dy = shade_at
    return "".join('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>'
                   '<rect x="%g" y="%g" width="14" height="%g" fill="%s"/>'
                   % (x, top, width, height, rx, p.skin, svgkit.LINE, x + dx, top + dy, height - 40, p.skin_shade)
                   for x in xs)


# The bow in the girl's hair.
BOW = svgkit.PALETTE["lavender"]
