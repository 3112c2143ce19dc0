"""The players' portraits and the rings that frame them."""

from . import clothes, faces, headwear
from .faces import BLACK, BROWN, COPPER, FAIR, GREY, HONEY, SILVER, UMBER, WHEAT, face, neck
from .ornaments import crown, gem, rosette
from .palette import BLUE, BRONZE, GILT, GOLD, GREEN, INK, IVORY, NAVY, PALE_GOLD, RED, ROSE
from .palette import SAFFRON, SLATE, TEAL, VIOLET, WHITE, WINE, dark, light, silk
from .svg import around, circle, document, ellipse, linear, place, radial

LIPS, BERRY = "#C72C45", "#8F2140"


def _disc(colour):
    fill = radial(light(colour, 0.5), colour, dark(colour, 0.4), centre=(0.5, 0.4), radius=0.64)
    return circle(64, 64, 63.5, fill) + place(
        rosette(61, 18, WHITE, opacity=0.1) + circle(0, 0, 47, "none", WHITE, 0.8, 0.15), 64, 64
    )


def _maharaja():
    return (
        _disc(TEAL)
        + neck(WHEAT)
        + clothes.sherwani("#F3E3C3")
        + clothes.garland(GREEN)
        + face(WHEAT)
        + faces.handlebar(BLACK)
        + faces.studs(GOLD)
        + headwear.safa(RED, GOLD)
        + place(headwear.plume(GREEN), 62, 31)
    )


def _bride():
    return (
        _disc(SAFFRON)
        + headwear.veil_back(RED)
        + neck(FAIR)
        + clothes.shoulders(WINE, 112)
        + clothes.necklace(GREEN)
        + clothes.pearls(117)
        + face(FAIR, lips=LIPS)
        + headwear.centre_parting(BLACK)
        + headwear.veil(RED)
        + faces.tikka(GREEN)
        + faces.bindi()
        + faces.nose_ring()
        + faces.jhumkas(GREEN)
    )


def _engineer():
    return (
        _disc("#E9A93A")
        + neck(HONEY)
        + clothes.jacket(SLATE, tie=BLUE)
        + face(HONEY, laughing=True, beard=faces.beard(BLACK, HONEY, 98))
        + faces.moustache(BLACK)
        + headwear.dastar(BLUE)
    )


def _singer():
    return (
        _disc(ROSE)
        + headwear.long_hair(BROWN)
        + neck(WHEAT)
        + clothes.jacket(TEAL)
        + clothes.chain()
        + face(WHEAT, BROWN, LIPS, laughing=True)
        + headwear.side_sweep(BROWN)
        + faces.hoops()
    )


def _film_star():
    return (
        _disc(VIOLET)
        + neck(HONEY)
        + clothes.jacket(RED, INK)
        + clothes.chain()
        + face(HONEY, laughing=True, beard=faces.stubble())
        + headwear.quiff(BLACK)
        + faces.sunglasses()
    )


def _dancer():
    return (
        _disc(GREEN)
        + headwear.bun(BLACK)
        + headwear.jasmine("46 27 44 2 84 2 82 27", 11)
        + neck(COPPER)
        + clothes.sari(GOLD, "#C2226B")
        + clothes.necklace()
        + face(COPPER, lips=BERRY)
        + headwear.centre_parting(BLACK)
        + faces.tikka()
        + faces.bindi()
        + faces.jhumkas()
    )


def _elder():
    return (
        _disc(BLUE)
        + neck(COPPER)
        + clothes.kurta(IVORY, SAFFRON)
        + face(COPPER, SILVER, aged=True, beard=faces.beard(SILVER, COPPER, 105))
        + faces.handlebar(SILVER)
        + faces.tilak()
        + headwear.safa(SAFFRON, ROSE)
    )


def _grandmother():
    return (
        _disc("#B0489A")
        + headwear.bun(SILVER, 86, 32)
        + neck(WHEAT)
        + clothes.sari(IVORY, TEAL)
        + clothes.pearls(106)
        + face(WHEAT, GREY, "#B5525A", laughing=True, aged=True)
        + headwear.centre_parting("#C9C4D1")
        + faces.bindi()
        + faces.spectacles(WINE)
        + faces.studs()
    )


def _student():
    return (
        _disc("#4DB58A")
        + neck(UMBER)
        + clothes.jacket(SAFFRON)
        + face(UMBER, laughing=True)
        + headwear.temples(BLACK)
        + headwear.curls(BLACK, 28, 68, 8)
        + headwear.curls(BLACK, 21, 34, 6.5)
        + faces.spectacles(INK, 3.5)
    )


def _maharani():
    return (
        _disc("#4A5FD0")
        + headwear.long_hair(BLACK)
        + neck(HONEY)
        + clothes.sari(WINE, VIOLET)
        + clothes.necklace(TEAL)
        + face(HONEY, lips=BERRY, iris="#4F7A42")
        + headwear.centre_parting(BLACK)
        + place(crown(), 64, 22, 0.42)
        + faces.bindi(TEAL)
        + faces.jhumkas(TEAL)
    )


def _banker():
    return (
        _disc("#C9503F")
        + neck(FAIR)
        + clothes.jacket(NAVY, tie=GOLD)
        + face(FAIR, GREY, aged=True)
        + faces.moustache(GREY)
        + headwear.side_parting(GREY)
    )


def _athlete():
    return (
        _disc("#2FA5D8")
        + neck(WHEAT)
        + clothes.kurta("#F5B82E", WINE)
        + headwear.braid(BLACK)
        + face(WHEAT, lips="#D4505E", laughing=True)
        + headwear.side_sweep(BLACK)
        + place(rosette(9, 5, silk(ROSE), WINE) + circle(0, 0, 2.2, GILT), 87, 39)
        + faces.bindi(GREEN)
    )


def _poet():
    return (
        _disc("#D9758F")
        + neck(FAIR)
        + clothes.sherwani("#14604A")
        + face(FAIR, BROWN, iris="#5C7A52", beard=faces.beard(BROWN, FAIR))
        + faces.moustache(BROWN)
        + headwear.temples(BROWN)
        + headwear.embroidered_cap(WINE)
    )


def _designer():
    return (
        _disc("#F0B03C")
        + circle(64, 56, 36, BLACK)
        + headwear.curls(BLACK, 34, 136, 10)
        + neck(UMBER)
        + clothes.kurta(VIOLET)
        + face(UMBER, lips=LIPS, laughing=True)
        + headwear.curls(BLACK, 25, 68, 7.5)
        + faces.hoops()
    )


def _professor():
    return (
        _disc("#7FA63C")
        + neck(HONEY)
        + clothes.sherwani(WINE, light(WINE, 0.4))
        + face(HONEY, SILVER, laughing=True, aged=True)
        + faces.moustache(SILVER)
        + headwear.temples(SILVER)
        + faces.spectacles(BRONZE)
    )


def _lawyer():
    return (
        _disc("#22A7A0")
        + headwear.bob(BLACK)
        + neck(FAIR)
        + clothes.jacket(WINE)
        + clothes.pearls(108)
        + face(FAIR, lips=LIPS)
        + headwear.side_sweep(BLACK)
        + faces.spectacles(RED, 5)
        + faces.studs()
    )


def _silhouette():
    tone = "#BBA3CC"
    return (
        _disc("#4E2A63")
        + ellipse(64, 92, 14, 22, dark(tone, 0.2))
        + clothes.shoulders(tone, 100)
        + ellipse(64, 57, 23, 27, silk(tone))
    )


def _ring(fill, edge):
    return circle(72, 72, 67, "none", edge, 8.5) + circle(72, 72, 67, "none", fill, 6)


def _regular_frame():
    metal = linear("#F4E6F5", "#A98BBA", "#65467A", "#B79CC6", towards=(0.5, 1))
    return _ring(metal, "#2A1433") + circle(72, 72, 64, "none", GOLD, 0.9)


def _vip_frame():
    studs = around(circle(0, -67, 1.2, PALE_GOLD, BRONZE, 0.5), 40)
    jewels = "".join(place(gem(0, -67, 3.2), turn=turn) for turn in (90, 180, 270))
    return _ring(GILT, BRONZE) + place(studs + jewels, 72, 72) + place(crown(), 72, 16, 0.36)


_CAST = (
    _maharaja,
    _bride,
    _engineer,
    _singer,
    _film_star,
    _dancer,
    _elder,
    _grandmother,
    _student,
    _maharani,
    _banker,
    _athlete,
    _poet,
    _designer,
    _professor,
    _lawyer,
)


def pictures():
    for number, portrait in enumerate(_CAST, 1):
        yield f"DefaultAvatars/avatar_{number}", document(128, 128, portrait())
    yield "DefaultAvatars/avatar_default", document(128, 128, _silhouette())
    yield "frames/frame_regular", document(144, 144, _regular_frame())
    yield "frames/frame_vip", document(144, 144, _vip_frame())
