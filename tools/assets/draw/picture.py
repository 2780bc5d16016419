"""The canvas, and the filters that make a new picture of an old one."""

import contextlib
import io
import math

import cairo
import numpy
from PIL import Image, ImageFilter

from assets.draw.paint import Gradient, rgba
from assets.draw.shapes import Shape, apply_transform, path
from assets.formats import atlas

__all__ = ["Picture", "svg", "text_shape", "text_width"]

FONT = "WenQuanYi Micro Hei"
MIDLINE = 0.37  # How far the middle of a character lies above the baseline, in font sizes.


def _set_font(context, size):
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)
    context.select_font_face(FONT)
    context.set_font_size(size)


def text_width(text, size):
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    _set_font(context, size)
    return context.text_extents(text).x_advance


def text_shape(text, x, y, size):
    """The outline of one line of text, centred on the point."""

    def trace(context):
        _set_font(context, size)
        context.move_to(x - text_width(text, size) / 2, y + size * MIDLINE)
        context.text_path(text)

    return Shape(trace)


class Picture:
    """A canvas of width x height points with `density` pixels to the point.

    Drawing methods change the picture and return it; filters, named like `greyed`, return a new one.
    `insets` (one number, or left, top, right, bottom) are the borders that stay as they are when it is stretched.
    """

    def __init__(self, width, height, density=2, insets=None):
        self.width, self.height, self.density = math.ceil(width), math.ceil(height), density
        self.insets = (insets,) * 4 if isinstance(insets, (int, float)) else insets
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width * density, self.height * density)
        self.context = cairo.Context(self.surface)
        self.context.scale(density, density)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)

    # Drawing

    def _prepare(self, shape, paint):
        self.context.new_path()
        path(shape).trace(self.context)
        if isinstance(paint, Gradient):
            self.context.set_source(paint.pattern(*self.context.path_extents()))
        else:
            self.context.set_source_rgba(*rgba(paint))

    def fill(self, shape, paint, outline=None, width=1):
        """Fills the shape, with an outline of that width around it if one is given."""
        if outline:
            self.stroke(shape, outline, 2 * width)
        self._prepare(shape, paint)
        self.context.fill()
        return self

    def stroke(self, shape, paint, width=1):
        self._prepare(shape, paint)
        self.context.set_line_width(width)
        self.context.stroke()
        return self

    def erase(self, shape, paint="#000"):
        with self.blend(cairo.OPERATOR_DEST_OUT):
            return self.fill(shape, paint)

    def text(self, text, x, y, size, paint, outline=None, width=1.5, bold=0.03):
        """One line centred on the point; `bold` thickens the strokes by that share of the size."""
        shape = text_shape(text, x, y, size)
        if outline:
            self.stroke(shape, outline, 2 * width + bold * size)
        return self.stroke(shape, paint, bold * size).fill(shape, paint)

    def draw(self, other, x=0, y=0, width=None, height=None, opacity=1):
        """Puts another picture's top left corner at the point, scaled to the size if one is given."""
        width, height = width or other.width, height or other.height
        with self.transform(x, y, (width / other.surface.get_width(), height / other.surface.get_height())):
            self.context.new_path()
            self.context.rectangle(0, 0, other.surface.get_width(), other.surface.get_height())
            self.context.clip()
            self.context.set_source_surface(other.surface)
            self.context.get_source().set_extend(cairo.EXTEND_PAD)
            self.context.paint_with_alpha(opacity)
        return self

    def put(self, other, x=None, y=None, scale=1, rotate=0, opacity=1):
        """Puts another picture's centre at the point, by default this picture's centre."""
        with self.transform(self.width / 2 if x is None else x, self.height / 2 if y is None else y, scale, rotate):
            return self.draw(other, -other.width / 2, -other.height / 2, opacity=opacity)

    @contextlib.contextmanager
    def _saved(self):
        self.context.save()
        yield self.context
        self.context.restore()

    @contextlib.contextmanager
    def transform(self, x=0, y=0, scale=1, rotate=0):
        with self._saved() as context:
            apply_transform(context, x, y, scale, rotate)
            yield

    @contextlib.contextmanager
    def clip(self, shape):
        with self._saved() as context:
            context.new_path()
            path(shape).trace(context)
            context.clip()
            yield

    @contextlib.contextmanager
    def blend(self, operator):
        with self._saved() as context:
            context.set_operator(operator)
            yield

    def within(self):
        """While this lasts, drawing touches only what is already painted."""
        return self.blend(cairo.OPERATOR_ATOP)

    # Filters

    def blank(self):
        return Picture(self.width, self.height, self.density, self.insets)

    def copy(self):
        return self.blank().draw(self)

    def resized(self, width, height=None):
        """Scaled as a whole; without a height it keeps its proportions."""
        height = height or round(self.height * width / self.width)
        return Picture(width, height, self.density).draw(self, 0, 0, math.ceil(width), math.ceil(height))

    def stretched(self, width, height):
        """Brought to the size by stretching what lies between the insets."""
        left, top, right, bottom = self.insets or (0, 0, 0, 0)
        result = Picture(width, height, self.density, self.insets)

        def spans(near, far, old, new):
            near, far = (near, far) if near + far < min(old, new) else (0, 0)
            parts = (0, near, 0, near), (near, old - near - far, near, new - near - far), (old - far, far, new - far,
                                                                                           far)
            return [part for part in parts if part[1]]

        for x, w, new_x, new_w in spans(left, right, self.width, result.width):
            for y, h, new_y, new_h in spans(top, bottom, self.height, result.height):
                result.draw(self.cropped(x, y, w, h), new_x, new_y, new_w, new_h)
        return result

    def cropped(self, x, y, width, height):
        return Picture(width, height, self.density).draw(self, -x, -y)

    def padded(self, margin):
        return self.cropped(-margin, -margin, self.width + 2 * margin, self.height + 2 * margin)

    def at_density(self, density):
        return self if density == self.density else Picture(self.width, self.height, density, self.insets).draw(self)

    def flipped(self, horizontally=True):
        return self.blank().put(self, scale=(-1, 1) if horizontally else (1, -1))

    def rotated(self, degrees):
        size = (self.height, self.width) if degrees % 180 == 90 else (self.width, self.height)
        return Picture(*size, self.density).put(self, rotate=degrees)

    def faded(self, opacity):
        return self.blank().draw(self, opacity=opacity)

    def tinted(self, paint):
        """Painted over: an opaque colour gives the silhouette, a translucent one a tint."""
        result = self.copy()
        with result.within():
            return result.fill(f"M0 0H{self.width}V{self.height}H0Z", paint)

    def brightened(self, factor):
        pixels = self.pixels().astype(numpy.float32)
        pixels[..., :3] = numpy.minimum(pixels[..., :3] * factor, pixels[..., 3:])
        return self._of(pixels)

    def greyed(self):
        pixels = self.pixels().astype(numpy.float32)
        pixels[..., :3] = (pixels[..., :3] * numpy.float32([0.114, 0.587, 0.299])).sum(axis=2, keepdims=True)
        return self._of(pixels)

    def blurred(self, radius):
        # The bytes are premultiplied, so the four channels blur alike, whatever they are called.
        channels = Image.fromarray(self.pixels(), "CMYK")
        return self._of(numpy.asarray(channels.filter(ImageFilter.GaussianBlur(radius * self.density))))

    def glowing(self, color, radius=3, strength=2):
        halo = self.tinted(color).blurred(radius)
        result = self.blank()
        for _ in range(strength):
            result.draw(halo)
        return result.draw(self)

    def shadowed(self, radius=1.5, dx=0, dy=1.5, opacity=0.6):
        return self.blank().draw(self.tinted("#000").blurred(radius), dx, dy, opacity=opacity).draw(self)

    def outlined(self, color, width=1):
        silhouette = self.tinted(color)
        result = self.blank()
        for turn in range(8):
            result.draw(silhouette, width * math.cos(turn * math.pi / 4), width * math.sin(turn * math.pi / 4))
        return result.draw(self)

    def grainy(self, amount=0.04, seed=0):
        """With fine noise, which keeps a large surface from looking like plastic."""
        pixels = self.pixels().astype(numpy.float32)
        noise = numpy.random.default_rng(seed).normal(1, amount, (*pixels.shape[:2], 1))
        pixels[..., :3] = numpy.clip(pixels[..., :3] * noise, 0, pixels[..., 3:])
        return self._of(pixels)

    # Pixels

    def pixels(self):
        """Rows of premultiplied blue, green, red and alpha bytes: a view of the picture, not a copy."""
        self.surface.flush()
        shape = self.surface.get_height(), self.surface.get_width(), 4
        return numpy.ndarray(shape, numpy.uint8, self.surface.get_data())

    def _of(self, pixels):
        result = self.blank()
        result.pixels()[:] = pixels
        result.surface.mark_dirty()
        return result

    def image(self):
        size = self.surface.get_width(), self.surface.get_height()
        return Image.frombytes("RGBA", size, self.pixels().tobytes(), "raw", "BGRa")

    def png(self):
        return atlas.png(self.image(), self.density)

    def jpeg(self):
        data = io.BytesIO()
        self.at_density(1).image().convert("RGB").save(data, "JPEG", quality=90, subsampling=0)
        return data.getvalue()


def svg(file, density=2):
    """The SVG file as a picture of the width and height that it states."""
    import gi  # Slow to load, and seldom needed.

    gi.require_version("Rsvg", "2.0")
    from gi.repository import GLib, Rsvg

    try:
        document = Rsvg.Handle.new_from_file(str(file))
    except GLib.Error as error:
        raise ValueError(error.message) from None
    has_size, width, height = document.get_intrinsic_size_in_pixels()
    if not has_size:
        raise ValueError("the svg element needs a width and a height")
    picture = Picture(width, height, density)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    document.render_document(picture.context, viewport)
    return picture
