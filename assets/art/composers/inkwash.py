"""The leaders of role creation, brushed in ink and wash like the title screen: the figure's colours give way to
the painting's few (ink, jade, mist and paper, with cinnabar where it wore red), its outlines to a thinner dry
brush that breaks and swells, and its fills to washes that pool at their edges over the fibres of the paper."""

import art

WIDTH, HEIGHT = 440, 520

# Tone maps the figure's lightness onto the title's ramp from ink through jade to paper.
INK_TO_PAPER = (
    ("R", ".3 .28 .3 .5 .78 .92 .96"),
    ("G", ".29 .31 .36 .5 .72 .87 .92"),
    ("B", ".27 .32 .37 .44 .6 .74 .82"),
)

INKWASH = f"""
<filter id="inkwash" x="-4%" y="-4%" width="108%" height="108%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency=".04" numOctaves="3" seed="11" result="edge"/>
  <feDisplacementMap in="SourceGraphic" in2="edge" scale="7" xChannelSelector="R" yChannelSelector="G"
                     result="brushed"/>
  <feColorMatrix in="brushed" values=".3 .59 .11 0 0  .3 .59 .11 0 0  .3 .59 .11 0 0  0 0 0 1 0" result="grey"/>
  <feComponentTransfer in="grey" result="toned">
    {"".join(f'<feFunc{channel} type="table" tableValues="{values}"/>' for channel, values in INK_TO_PAPER)}
  </feComponentTransfer>
  <feColorMatrix in="brushed" type="saturate" values=".3" result="muted"/>
  <feComposite in="toned" in2="muted" operator="arithmetic" k2=".55" k3=".45" result="blended"/>
  <feColorMatrix in="brushed" values="0 0 0 0 .78  0 0 0 0 .28  0 0 0 0 .23  3 -3.6 -.4 0 -.3" result="red"/>
  <feComposite in="red" in2="brushed" operator="in" result="solid"/>
  <feColorMatrix in="solid" values="1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 .78 0" result="cinnabar"/>
  <feMerge result="tinted"><feMergeNode in="blended"/><feMergeNode in="cinnabar"/></feMerge>
  <feComposite in="tinted" in2="brushed" operator="in" result="washed"/>
  <feGaussianBlur in="brushed" stdDeviation="5" result="spread"/>
  <feComposite in="brushed" in2="spread" operator="arithmetic" k2="1" k3="-1" result="rim"/>
  <feColorMatrix in="rim" values="0 0 0 0 .15  0 0 0 0 .2  0 0 0 0 .2  0 0 0 1.4 0" result="pooling"/>
  <feTurbulence type="fractalNoise" baseFrequency=".012 .018" numOctaves="2" seed="3" result="pools"/>
  <feColorMatrix in="pools" values="0 0 0 0 .16  0 0 0 0 .25  0 0 0 0 .26  0 0 -1.4 0 .8" result="blooms"/>
  <feTurbulence type="fractalNoise" baseFrequency=".012 .07" numOctaves="2" seed="9" result="sweep"/>
  <feColorMatrix in="sweep" values="0 0 0 0 .96  0 0 0 0 .92  0 0 0 0 .83  .9 0 0 0 -.42" result="strokes"/>
  <feMerge result="pooled">
    <feMergeNode in="washed"/><feMergeNode in="strokes"/><feMergeNode in="blooms"/><feMergeNode in="pooling"/>
  </feMerge>
  <feComposite in="pooled" in2="brushed" operator="in" result="painted"/>
  <feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="1" seed="5" result="fibres"/>
  <feColorMatrix in="fibres" values="0 0 0 0 .24  0 0 0 0 .2  0 0 0 0 .14  .7 0 0 0 -.2" result="grain"/>
  <feComposite in="grain" in2="painted" operator="atop" result="papered"/>
  <feTurbulence type="fractalNoise" baseFrequency=".08" numOctaves="2" seed="7" result="dry"/>
  <feColorMatrix in="brushed" values="0 0 0 0 .1  0 0 0 0 .09  0 0 0 0 .08  -1.4 -2.6 -.5 1.45 0" result="dark"/>
  <feColorMatrix in="dry" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  2.6 0 0 0 -.75" result="breaks"/>
  <feComposite in="dark" in2="breaks" operator="in" result="lines"/>
  <feGaussianBlur in="lines" stdDeviation=".5" result="ink"/>
  <feGaussianBlur in="painted" stdDeviation="3" result="bleed"/>
  <feColorMatrix in="bleed" values="1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 .35 0" result="halo"/>
  <feMerge><feMergeNode in="halo"/><feMergeNode in="papered"/><feMergeNode in="ink"/></feMerge>
</filter>"""


# The feet fade into mist, as the title's cart and walkers do into its road.
MIST = """
<linearGradient id="mist" x2="0" y2="1"><stop offset=".66" stop-color="#f3e9d2" stop-opacity="0"/>
  <stop offset=".98" stop-color="#f3e9d2" stop-opacity=".6"/></linearGradient>
<filter id="shape"><feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>"""


def brushed(name, figure):
    drawn = f'href="baked:{figure}" width="{WIDTH}" height="{HEIGHT}"'
    body = (
        f'{INKWASH}{MIST}<mask id="figure"><image {drawn} filter="url(#shape)"/></mask>'
        f'<ellipse cx="220" cy="500" rx="150" ry="16" fill="#27414a" opacity=".22" filter="url(#soft)"/>'
        f'<image {drawn} filter="url(#inkwash)"/>'
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#mist)" mask="url(#figure)"/>'
    )
    return art.Picture(name, WIDTH, HEIGHT, body)


def pictures():
    heroes = {row["id"]: row for row in art.table("roles")}
    for choice in art.table("ChooseHero"):
        yield brushed(f"login/figure_{choice['id']}", heroes[choice["tid"]]["pic"])
