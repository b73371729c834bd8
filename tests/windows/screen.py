# SPDX-License-Identifier: MIT
"""What the Windows checks read off an X display: a window's pixels, the stacking order of the
top-level windows, and PNG files of the pixels, without a library beyond the X client's own."""

import ctypes
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from x11 import X11  # noqa: E402


class Image:
    """Pixels as rows of RGB bytes, top row first."""

    def __init__(self, width, height, rgb):
        assert len(rgb) == 3 * width * height
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    @property
    def size(self):
        return self.width, self.height

    def row(self, y):
        return self.rgb[3 * self.width * y:3 * self.width * (y + 1)]

    def pixel(self, x, y):
        i = 3 * (self.width * y + x)
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def __eq__(self, other):
        return isinstance(other, Image) and self.size == other.size and self.rgb == other.rgb

    def png(self):
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data)))
        rows = b"".join(b"\0" + self.row(y) for y in range(self.height))
        return (b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))

    def save(self, path):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as file:
            file.write(self.png())


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2
Z_PIXMAP = 2


class Screen(X11):
    """The display that DISPLAY names, read directly."""

    def __init__(self):
        super().__init__()
        lib = self.lib
        lib.XGetImage.restype = ctypes.POINTER(XImage)
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(XWindowAttributes)]
        lib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                              ctypes.c_int, ctypes.c_int,
                                              ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_ulong)]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window that goes away between two requests is no reason to end the checks.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda display, event: 0)
        lib.XSetErrorHandler(self._ignore)
        self.root = lib.XDefaultRootWindow(self.display)

    def stacking(self):
        """The root's children from the bottom to the top."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.display, self.root, ctypes.byref(root),
                                   ctypes.byref(parent), ctypes.byref(children),
                                   ctypes.byref(count)):
            return []
        order = [children[i] for i in range(count.value)]
        if children:
            self.lib.XFree(children)
        return order

    def geometry(self, window):
        """x, y, width, height of the window on the screen and whether it is viewable; None for
        a window that is gone."""
        attributes = XWindowAttributes()
        self.lib.XSync(self.display, 0)
        if not self.lib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.lib.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x),
                                       ctypes.byref(y), ctypes.byref(child))
        return (x.value, y.value, attributes.width, attributes.height,
                attributes.map_state == IS_VIEWABLE)

    def capture(self, window):
        """The window's pixels as the screen shows them; None for a window that is gone."""
        where = self.geometry(window)
        if not where or not where[4]:
            return None
        _, _, width, height, _ = where
        pointer = self.lib.XGetImage(self.display, window, 0, 0, width, height, 0xFFFFFFFF,
                                     Z_PIXMAP)
        if not pointer:
            return None
        image = pointer.contents
        stride = image.bytes_per_line
        try:
            if image.bits_per_pixel != 32 or image.red_mask != 0xFF0000:
                raise OSError(f"a {image.bits_per_pixel}-bit visual with red mask "
                              f"{image.red_mask:#x}: only 24-bit true colour is read")
            raw = ctypes.string_at(image.data, stride * height)
        finally:
            image.destroy_image(ctypes.addressof(image))
        rgb = bytearray(3 * width * height)
        line = 3 * width
        for y in range(height):
            start = stride * y
            pixels = raw[start:start + 4 * width]
            # The server's byte order is the little-endian B, G, R, unused.
            row = rgb[line * y:line * (y + 1)]
            row[0::3] = pixels[2::4]
            row[1::3] = pixels[1::4]
            row[2::3] = pixels[0::4]
            rgb[line * y:line * (y + 1)] = row
        return Image(width, height, rgb)
