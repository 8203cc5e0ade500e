"""The leaders of role creation, brushed in ink like the walkers of the title screen: the figure keeps its colours,
muted toward the painting's few (ink, jade and warm paper, with cinnabar where it wore red), its outlines become a
dry brush that breaks and swells, and its fills pool a little darker at their edges. The paint is opaque: nothing
behind a leader shows through her."""

import art

WIDTH, HEIGHT = 440, 520

# Tone maps the figure's lightness onto the title's ramp from ink through jade to warm paper.
INK_TO_PAPER = (
    ("R", ".11 .2 .3 .5 .76 .9 .95"),
    ("G", ".1 .21 .34 .48 .68 .82 .89"),
    ("B", ".09 .2 .34 .42 .56 .68 .76"),
)

INKWASH = f"""
<filter id="inkwash" x="-4%" y="-4%" width="108%" height="108%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency=".04" numOctaves="3" seed="11" result="edge"/>
  <feDisplacementMap in="SourceGraphic" in2="edge" scale="5" xChannelSelector="R" yChannelSelector="G"
                     result="brushed"/>
  <feColorMatrix in="brushed" values=".3 .59 .11 0 0  .3 .59 .11 0 0  .3 .59 .11 0 0  0 0 0 1 0" result="grey"/>
  <feComponentTransfer in="grey" result="toned">
    {"".join(f'<feFunc{channel} type="table" tableValues="{values}"/>' for channel, values in INK_TO_PAPER)}
  </feComponentTransfer>
  <feColorMatrix in="brushed" type="saturate" values=".7" result="muted"/>
  <feComposite in="toned" in2="muted" operator="arithmetic" k2=".35" k3=".65" result="blended"/>
  <feColorMatrix in="brushed" values="0 0 0 0 .78  0 0 0 0 .28  0 0 0 0 .23  3 -3.6 -.4 0 -.3" result="red"/>
  <feComposite in="red" in2="brushed" operator="in" result="solid"/>
  <feColorMatrix in="solid" values="1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 .7 0" result="cinnabar"/>
  <feMerge result="tinted"><feMergeNode in="blended"/><feMergeNode in="cinnabar"/></feMerge>
  <feComposite in="tinted" in2="brushed" operator="in" result="washed"/>
  <feGaussianBlur in="brushed" stdDeviation="4" result="spread"/>
  <feComposite in="brushed" in2="spread" operator="arithmetic" k2="1" k3="-1" result="rim"/>
  <feColorMatrix in="rim" values="0 0 0 0 .12  0 0 0 0 .17  0 0 0 0 .18  0 0 0 1.1 0" result="pooling"/>
  <feMerge result="pooled"><feMergeNode in="washed"/><feMergeNode in="pooling"/></feMerge>
  <feComposite in="pooled" in2="brushed" operator="in" result="painted"/>
  <feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="1" seed="5" result="fibres"/>
  <feColorMatrix in="fibres" values="0 0 0 0 .24  0 0 0 0 .2  0 0 0 0 .14  .4 0 0 0 -.12" result="grain"/>
  <feComposite in="grain" in2="painted" operator="atop" result="papered"/>
  <feTurbulence type="fractalNoise" baseFrequency=".08" numOctaves="2" seed="7" result="dry"/>
  <feColorMatrix in="brushed" values="0 0 0 0 .1  0 0 0 0 .09  0 0 0 0 .08  -1.4 -2.6 -.5 1.45 0" result="dark"/>
  <feColorMatrix in="dry" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  2.6 0 0 0 -.6" result="breaks"/>
  <feComposite in="dark" in2="breaks" operator="in" result="lines"/>
  <feGaussianBlur in="lines" stdDeviation=".5" result="ink"/>
  <feMerge><feMergeNode in="papered"/><feMergeNode in="ink"/></feMerge>
</filter>"""


def brushed(name, figure):
    drawn = f'href="baked:{figure}" width="{WIDTH}" height="{HEIGHT}"'
    body = (
        f"{INKWASH}"
        f'<ellipse cx="220" cy="500" rx="150" ry="16" fill="#27414a" opacity=".22" filter="url(#soft)"/>'
        f'<image {drawn} filter="url(#inkwash)"/>'
    )
    return art.Picture(name, WIDTH, HEIGHT, body)


def pictures():
    heroes = {row["id"]: row for row in art.table("roles")}
    for choice in art.table("ChooseHero"):
        yield brushed(f"login/figure_{choice['id']}", heroes[choice["tid"]]["pic"])
