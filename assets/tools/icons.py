"""Little pictures of the treatments, drawn in a 100 x 100 box, shared by the injury cards and the
injury board so both show the same tools. icon(name, cx, cy, size) places one with the house
outline width at its final size."""
import svgkit

P = svgkit.PALETTE


def _b(n):
    return P[n][0]


def _s(n):
    return P[n][1]


HL = '<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="0.55"/>'


def hl(x, y, rx, ry):
    return HL.format(x=x, y=y, rx=rx, ry=ry)


def stethoscope():
    return (
        '<path d="M30 12 C22 40 26 58 50 60 C74 58 78 40 70 12" fill="none" {L} stroke-width="{W2}"/>'
        '<path d="M30 12 C22 40 26 58 50 60 C74 58 78 40 70 12" fill="none" stroke="%s" stroke-width="{W3}" stroke-linecap="round"/>'
        '<path d="M50 60 C50 78 62 82 70 76" fill="none" {L} stroke-width="{W2}"/>'
        '<path d="M50 60 C50 78 62 82 70 76" fill="none" stroke="%s" stroke-width="{W3}" stroke-linecap="round"/>'
        '<circle cx="74" cy="74" r="15" fill="%s" {L}/><circle cx="74" cy="74" r="7" fill="%s"/>'
        '<circle cx="30" cy="12" r="6" fill="%s" {L}/><circle cx="70" cy="12" r="6" fill="%s" {L}/>'
        % (_b("sky"), _b("sky"), _b("steel"), _s("steel"), _b("lavender"), _b("lavender"))
        + hl(69, 68, 5, 3))


def thermometer():
    return (
        '<g transform="rotate(35 50 50)">'
        '<rect x="38" y="6" width="24" height="66" rx="12" fill="%s" {L}/>'
        '<rect x="46" y="30" width="8" height="44" rx="4" fill="%s"/>'
        '<circle cx="50" cy="78" r="16" fill="%s" {L}/>'
        '<path d="M62 22 h-8 M62 34 h-8 M62 46 h-8" {L} stroke-width="{W4}"/>'
        % (_b("white"), _b("coral"), _b("coral")) + hl(44, 72, 5, 3) + hl(44, 18, 3, 7) + "</g>")


def monitor():
    return (
        '<rect x="10" y="16" width="80" height="60" rx="12" fill="%s" {L}/>'
        '<rect x="20" y="26" width="60" height="40" rx="6" fill="#2E4A5A" {L} stroke-width="{W4}"/>'
        '<path d="M22 48 h12 l5 -12 l7 22 l6 -16 l4 6 h22" fill="none" stroke="%s" stroke-width="{W3}" stroke-linejoin="round" stroke-linecap="round"/>'
        '<rect x="36" y="78" width="28" height="10" rx="5" fill="%s" {L}/>'
        % (_b("sky"), _b("mint"), _s("sky")) + hl(22, 22, 6, 3))


def blood_pressure():
    return (
        '<rect x="8" y="34" width="50" height="34" rx="14" fill="%s" {L}/>'
        '<path d="M58 52 C70 52 70 70 78 74" fill="none" {L}/>'
        '<ellipse cx="82" cy="80" rx="10" ry="13" fill="%s" {L}/>'
        '<circle cx="66" cy="26" r="20" fill="%s" {L}/>'
        '<path d="M66 26 L76 18" {L} stroke-width="{W4}"/><circle cx="66" cy="26" r="3" fill="#3B2A4A"/>'
        % (_b("sky"), _b("coral"), _b("white")) + hl(18, 42, 7, 3) + hl(58, 14, 5, 3))


def shock():
    return (
        '<rect x="20" y="38" width="60" height="50" rx="12" fill="%s" {L}/>'
        '<path d="M54 44 L40 64 H50 L44 82 L62 58 H52 Z" fill="%s" {L} stroke-width="{W4}"/>'
        '<rect x="6" y="8" width="26" height="20" rx="8" fill="%s" {L}/>'
        '<rect x="68" y="8" width="26" height="20" rx="8" fill="%s" {L}/>'
        '<path d="M19 28 C19 36 24 40 30 42 M81 28 C81 36 76 40 70 42" fill="none" {L} stroke-width="{W4}"/>'
        % (_b("orange"), _b("sun"), _b("steel"), _b("steel")) + hl(30, 46, 7, 3))


def injection():
    return (
        '<g transform="rotate(-40 50 50)">'
        '<rect x="32" y="30" width="36" height="52" rx="8" fill="%s" {L}/>'
        '<rect x="37" y="52" width="26" height="26" rx="5" fill="%s"/>'
        '<path d="M50 30 V8 M40 8 H60" {L}/>'
        '<path d="M50 82 V96" {L} stroke-width="{W4}"/>'
        '<path d="M26 30 H74" {L}/>'
        % (_b("white"), _b("sky")) + hl(40, 38, 3, 6) + "</g>")


def spray():
    return (
        '<rect x="28" y="38" width="40" height="54" rx="12" fill="%s" {L}/>'
        '<rect x="36" y="22" width="24" height="18" rx="4" fill="%s" {L}/>'
        '<path d="M36 26 H22 V34" fill="none" {L}/>'
        '<circle cx="12" cy="22" r="4" fill="%s"/><circle cx="8" cy="36" r="4" fill="%s"/><circle cx="16" cy="46" r="3" fill="%s"/>'
        % (_b("sky"), _b("white"), _b("sky"), _b("sky"), _b("sky")) + hl(36, 50, 4, 8))


def dryer():
    return (
        '<path d="M14 36 C14 20 30 14 50 14 H66 V58 H50 C30 58 14 52 14 36 Z" fill="%s" {L}/>'
        '<rect x="66" y="20" width="18" height="32" rx="6" fill="%s" {L}/>'
        '<path d="M36 56 L30 88 H46 L50 58" fill="%s" {L}/>'
        '<circle cx="34" cy="36" r="8" fill="%s" {L} stroke-width="{W4}"/>'
        '<path d="M88 28 h8 M88 44 h8" {L} stroke-width="{W4}"/>'
        % (_b("pink"), _b("steel"), _s("pink"), _b("white")) + hl(26, 24, 7, 3))


def vacuum():
    return (
        '<ellipse cx="40" cy="66" rx="28" ry="22" fill="%s" {L}/>'
        '<circle cx="26" cy="86" r="7" fill="%s" {L}/><circle cx="54" cy="86" r="7" fill="%s" {L}/>'
        '<path d="M60 54 C78 44 84 28 80 12" fill="none" {L} stroke-width="{W2}"/>'
        '<path d="M60 54 C78 44 84 28 80 12" fill="none" stroke="%s" stroke-width="{W3}" stroke-linecap="round"/>'
        '<rect x="70" y="6" width="24" height="12" rx="6" fill="%s" {L}/>'
        % (_b("lavender"), _b("steel"), _b("steel"), _b("steel"), _b("sun")) + hl(28, 56, 8, 4))


def dropper():
    return (
        '<g transform="rotate(25 50 50)">'
        '<rect x="40" y="8" width="20" height="22" rx="9" fill="%s" {L}/>'
        '<path d="M40 30 H60 L56 72 L50 82 L44 72 Z" fill="%s" {L}/>'
        '<path d="M45 50 H55 L53 70 L50 76 L47 70 Z" fill="%s"/>'
        "</g>"
        '<path d="M30 80 C24 88 26 96 32 96 C38 96 40 88 30 80 Z" fill="%s" {L} stroke-width="{W4}"/>'
        % (_b("coral"), _b("white"), _b("sky"), _b("sky")) + hl(44, 14, 3, 3))


def bandaid():
    return (
        '<g transform="rotate(-35 50 50)">'
        '<rect x="6" y="34" width="88" height="32" rx="16" fill="%s" {L}/>'
        '<rect x="36" y="34" width="28" height="32" rx="4" fill="%s" {L} stroke-width="{W4}"/>'
        '<circle cx="44" cy="44" r="2" fill="#3B2A4A" opacity="0.4"/><circle cx="56" cy="44" r="2" fill="#3B2A4A" opacity="0.4"/>'
        '<circle cx="44" cy="56" r="2" fill="#3B2A4A" opacity="0.4"/><circle cx="56" cy="56" r="2" fill="#3B2A4A" opacity="0.4"/>'
        % (_b("sun"), _b("cream")) + hl(18, 42, 6, 3) + "</g>")


def cotton():
    return (
        '<path d="M50 52 L76 92" {L} stroke-width="{W2}"/>'
        '<path d="M50 52 L76 92" stroke="%s" stroke-width="{W3}" stroke-linecap="round"/>'
        '<path d="M26 44 C18 32 28 18 40 22 C44 10 62 10 66 22 C80 20 86 36 76 46 C80 60 60 66 52 58 C42 66 22 60 26 44 Z" fill="%s" {L}/>'
        '<path d="M36 52 C44 56 54 54 62 48" fill="none" stroke="%s" stroke-width="{W4}" stroke-linecap="round"/>'
        % (_b("wood"), _b("white"), _s("white")) + hl(38, 30, 7, 4))


def xray():
    return (
        '<rect x="14" y="10" width="72" height="80" rx="10" fill="#2E4A5A" {L}/>'
        '<path d="M50 28 V72" stroke="%s" stroke-width="{W1}" stroke-linecap="round"/>'
        '<circle cx="42" cy="26" r="7" fill="%s"/><circle cx="58" cy="26" r="7" fill="%s"/>'
        '<circle cx="42" cy="74" r="7" fill="%s"/><circle cx="58" cy="74" r="7" fill="%s"/>'
        % tuple([_b("white")] * 5) + hl(26, 20, 6, 3))


def medicine():
    return (
        '<path d="M12 70 C12 56 34 50 46 58 L90 32" fill="none" {L} stroke-width="{W2}"/>'
        '<path d="M46 58 L90 32" stroke="%s" stroke-width="{W3}" stroke-linecap="round"/>'
        '<ellipse cx="30" cy="66" rx="22" ry="14" fill="%s" {L}/>'
        '<ellipse cx="30" cy="64" rx="14" ry="7" fill="%s"/>'
        % (_b("steel"), _b("steel"), _b("pink")) + hl(24, 60, 5, 2))


def germ():
    spikes = "".join(
        '<circle cx="%g" cy="%g" r="7" fill="%s" {L}/>' % (50 + 36 * c, 52 + 36 * s, _b("mint"))
        for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
    return (
        spikes + '<circle cx="50" cy="52" r="32" fill="%s" {L}/>'
        '<circle cx="40" cy="46" r="8" fill="#FFFFFF" {L} stroke-width="{W4}"/><circle cx="60" cy="46" r="8" fill="#FFFFFF" {L} stroke-width="{W4}"/>'
        '<circle cx="41" cy="47" r="4" fill="#3B2A4A"/><circle cx="61" cy="47" r="4" fill="#3B2A4A"/>'
        '<path d="M40 62 Q50 70 60 62" fill="none" {L} stroke-width="{W4}"/>'
        % _b("mint") + hl(36, 30, 7, 3))


def thorn():
    return (
        '<path d="M14 86 C30 70 60 40 88 14" fill="none" {L} stroke-width="{W2}"/>'
        '<path d="M14 86 C30 70 60 40 88 14" fill="none" stroke="%s" stroke-width="{W3}" stroke-linecap="round"/>'
        '<path d="M34 66 L22 48 L44 58 Z M56 44 L48 24 L66 36 Z M52 50 L72 58 L60 42 Z" fill="%s" {L} stroke-width="{W4}"/>'
        '<path d="M74 28 C70 14 84 8 90 12 C92 22 84 30 74 28 Z" fill="%s" {L} stroke-width="{W4}"/>'
        % (_b("wood"), _s("wood"), _b("mint")))


def plaster():
    return (
        '<rect x="18" y="18" width="64" height="64" rx="14" fill="%s" {L}/>'
        '<rect x="32" y="32" width="36" height="36" rx="6" fill="%s" {L} stroke-width="{W4}"/>'
        '<path d="M50 40 V60 M40 50 H60" stroke="%s" stroke-width="{W3}" stroke-linecap="round"/>'
        % (_b("cream"), _b("white"), _b("coral")) + hl(30, 28, 7, 3))


DRAW = {
    "shock": shock, "thermometer": thermometer, "monitor": monitor, "blood_pressure": blood_pressure,
    "stethoscope": stethoscope, "injection": injection, "spray": spray, "dryer": dryer, "vacuum": vacuum,
    "dropper": dropper, "bandaid": bandaid, "cotton": cotton, "xray": xray, "medicine": medicine,
    "germ": germ, "thorn": thorn, "plaster": plaster,
}

# The fourteen board treatments in board index order.
BOARD = ["shock", "thermometer", "monitor", "blood_pressure", "stethoscope", "injection", "spray", "dryer",
         "vacuum", "dropper", "bandaid", "cotton", "xray", "medicine"]


def icon(name, cx, cy, size):
    """The icon centred at (cx, cy), size px across, outline the house width at that size."""
    k = size / 100.0
    w = svgkit.STROKE / k

    def line(width):
        return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (svgkit.OUTLINE, width)

    # Tubes are drawn twice: a wide outline pass ({W2}) under a coloured pass ({W3}); {W4} marks
    # thinner inner lines and {W1} a bone-thick stroke.
    body = DRAW[name]()
    body = body.replace('{L} stroke-width="{W2}"', line(w + 8)).replace('{L} stroke-width="{W4}"', line(w * 0.7))
    body = body.replace("{L}", line(w)).replace("{W3}", "8").replace("{W1}", "10").replace("{W4}", "%g" % (w * 0.7))
    return '<g transform="translate(%g %g) scale(%g) translate(-50 -50)">%s</g>' % (cx, cy, k, body)
