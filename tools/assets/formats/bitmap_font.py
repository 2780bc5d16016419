"""Bitmap fonts: a text file that describes each character's rectangle on one picture."""

from assets.formats import atlas


def encode(picture_name, glyphs, overlap):
    """The description and the picture for {character: Picture}; neighbours overlap by that many points."""
    images = [glyph.at_density(1).image() for glyph in glyphs.values()]
    page, corners = atlas.arrange(images, border=1)
    height = max(image.height for image in images)
    lines = [f'info face="{picture_name}" size={height} unicode=1 padding=0,0,0,0 spacing=1,1',
             f"common lineHeight={height} base={height} scaleW={page.width} scaleH={page.height} pages=1 packed=0",
             f'page id=0 file="{picture_name}"',
             f"chars count={len(images)}"]
    for character, image, (x, y) in zip(glyphs, images, corners):
        lines.append(f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} xoffset=0 "
                     f"yoffset={(height - image.height) // 2} xadvance={image.width - overlap} page=0 chnl=15")
    return "\n".join(lines).encode() + b"\n", atlas.png(page)
