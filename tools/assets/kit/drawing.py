"""What the kit's picture generators share. Only SVG Tiny is used: no clip paths, filters or patterns."""

import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[3] / "assets"

GOLD, GOLD_LIGHT, GOLD_DARK, IVORY = "#F2C14E", "#FFE9A6", "#A9772A", "#FFF6E5"


def save(name, width, height, *parts):
    path = ASSETS / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
    path.write_text("\n".join([head, *parts, "</svg>\n"]))


def tag(name, content="", **attributes):
    text = "".join(
        f' {key.replace("_", "-")}="{f"{round(value, 2):g}" if isinstance(value, float) else value}"'
        for key, value in attributes.items()
    )
    return f"<{name}{text}>{content}</{name}>" if content else f"<{name}{text}/>"


def group(*parts, **attributes):
    return tag("g", "".join(parts), **attributes)


def shape(d, fill, **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def line(d, stroke, width, **attributes):
    return shape(d, "none", stroke=stroke, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                 **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def rect(x, y, width, height, radius, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def gradient(kind, name, stops, **attributes):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    body = "".join(tag("stop", offset=s[0], stop_color=s[1], stop_opacity=s[2] if len(s) > 2 else 1) for s in stops)
    return tag("defs", tag(kind, body, id=name, **attributes))


def downward(name, *colors):
    stops = [(i / (len(colors) - 1), color) for i, color in enumerate(colors)]
    return gradient("linearGradient", name, stops, x1=0, y1=0, x2=0, y2=1)


def radial(name, x, y, radius, *stops):
    return gradient("radialGradient", name, stops, cx=x, cy=y, fx=x, fy=y, r=radius, gradientUnits="userSpaceOnUse")


def polar(x, y, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(x, y, outer, inner, tips):
    return polygon(polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips))


def around(x, y, count, part):
    """A part repeated evenly round a centre."""
    return "".join(group(part, transform=f"rotate({360 * i / count:g} {x} {y})") for i in range(count))


def mirrored(part, axis):
    """A part together with its reflection in the vertical line x = axis."""
    return part + group(part, transform=f"matrix(-1 0 0 1 {2 * axis} 0)")
