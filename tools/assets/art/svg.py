"""A small vocabulary for SVG Tiny, the subset that QtSvg draws: no clips, masks or filters.

A drawing is a string of elements, so drawings are layered with `+`, back to front.
"""

import math
import re
import zlib

_gradients = {}


def _element(tag, body="", **attributes):
    text = "".join(
        f' {name.replace("_", "-")}="{value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{text}>\n{body}</{tag}>\n" if body else f"<{tag}{text}/>\n"


def _gradient(tag, stops, **geometry):
    """Stops are colours, evenly spread, or (offset, colour[, opacity]) tuples."""
    body = ""
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        offset, colour, opacity = (*stop, None)[:3]
        body += _element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    name = f"g{zlib.crc32(repr((tag, body, geometry)).encode()):08x}"
    _gradients[name] = _element(tag, body, id=name, **geometry)
    return f"url(#{name})"


def linear(*stops, towards=(0, 1)):
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=towards[0], y2=towards[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _gradient("radialGradient", stops, cx=centre[0], cy=centre[1], r=radius)


def path(outline, fill, stroke=None, width=None, opacity=None):
    join = "round" if stroke else None
    return _element(
        "path",
        d=outline,
        fill=fill,
        stroke=stroke,
        stroke_width=width,
        stroke_linejoin=join,
        stroke_linecap=join,
        opacity=opacity,
    )


def line(outline, colour, width=1, opacity=None):
    return path(outline, "none", colour, width, opacity)


def ellipse(x, y, rx, ry, fill, stroke=None, width=None, opacity=None):
    return _element(
        "ellipse",
        cx=x,
        cy=y,
        rx=rx,
        ry=ry,
        fill=fill,
        stroke=stroke,
        stroke_width=width,
        opacity=opacity,
    )


def circle(x, y, r, fill, stroke=None, width=None, opacity=None):
    return _element(
        "circle", cx=x, cy=y, r=r, fill=fill, stroke=stroke, stroke_width=width, opacity=opacity
    )


def rect(x, y, w, h, fill, corner=None, stroke=None, width=None, opacity=None):
    return _element(
        "rect",
        x=x,
        y=y,
        width=w,
        height=h,
        rx=corner,
        fill=fill,
        stroke=stroke,
        stroke_width=width,
        opacity=opacity,
    )


def text(content, x, y, size, fill):
    """Bold text, centred on x with its baseline at y."""
    font = 'font-family="Noto Sans" font-weight="bold" text-anchor="middle"'
    return f'<text x="{x}" y="{y}" {font} font-size="{size}" fill="{fill}">{content}</text>\n'


def group(drawing, **attributes):
    return _element("g", drawing, **attributes)


def place(drawing, x=0, y=0, scale=1, turn=0):
    """Scales a drawing and turns it clockwise about its origin, then moves that to (x, y)."""
    transform = f"translate({x} {y})"
    if turn:
        transform += f" rotate({turn})"
    if scale != 1:
        transform += f" scale({scale})"
    return _element("g", drawing, transform=transform)


def flip(drawing, axis=0):
    return _element("g", drawing, transform=f"matrix(-1 0 0 1 {2 * axis} 0)")


def pair(drawing, axis=0):
    """The drawing and its mirror image."""
    return drawing + flip(drawing, axis)


def around(drawing, count, start=0):
    """Copies of the drawing turned evenly about the origin."""
    return "".join(place(drawing, turn=start + 360 * i / count) for i in range(count))


def _points(text):
    numbers = [float(number) for number in re.findall(r"-?[\d.]+", text)]
    return list(zip(numbers[::2], numbers[1::2]))


def _text(points):
    return " ".join(f"{x:g} {y:g}" for x, y in points)


def symmetric(half):
    """Closes an outline from its right half: a point on the axis, then cubic segments."""
    right = _points(half)
    left = [(2 * right[0][0] - x, y) for x, y in reversed(right)]
    return f"M{_text(right[:1])}C{_text(right[1:])}L{_text(left[:1])}C{_text(left[1:])}Z"


def polygon(points):
    return f"M{_text(points)}Z"


def along(curve, count):
    """`count` points from end to end of one cubic curve, given as its four points."""
    controls = _points(curve)
    for i in range(count):
        t = i / (count - 1)
        weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
        yield tuple(sum(w * p[axis] for w, p in zip(weights, controls)) for axis in (0, 1))


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle)


def document(width, height, drawing):
    used = dict.fromkeys(re.findall(r"url\(#(\w+)\)", drawing))
    definitions = _element("defs", "".join(_gradients[name] for name in used))
    text = _element(
        "svg",
        definitions + drawing,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"0 0 {width} {height}",
    )
    return re.sub(r"\d+\.\d{4,}(e-\d+)?", lambda number: f"{round(float(number[0]), 3):g}", text)
