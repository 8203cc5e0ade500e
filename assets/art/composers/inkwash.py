"""The leaders of role creation, brushed in ink and wash like the title screen: muted colours that pool and fade,
lines with a ragged brush edge, and the fibres of the paper showing through."""

import art

WIDTH, HEIGHT = 440, 520

# Turbulence and displacement give the brush edge; a slow noise makes the washes pool; a fine one is the paper.
INKWASH = """
<filter id="inkwash" x="-4%" y="-4%" width="108%" height="108%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency=".045" numOctaves="3" seed="11" result="edge"/>
  <feDisplacementMap in="SourceGraphic" in2="edge" scale="6" xChannelSelector="R" yChannelSelector="G"
                     result="brushed"/>
  <feColorMatrix in="brushed" type="saturate" values=".5" result="muted"/>
  <feComponentTransfer in="muted" result="washed">
    <feFuncR type="gamma" amplitude=".86" exponent=".7" offset=".12"/>
    <feFuncG type="gamma" amplitude=".84" exponent=".72" offset=".11"/>
    <feFuncB type="gamma" amplitude=".74" exponent=".76" offset=".09"/>
  </feComponentTransfer>
  <feTurbulence type="fractalNoise" baseFrequency=".014 .02" numOctaves="2" seed="3" result="pools"/>
  <feColorMatrix in="pools" values=".6 0 0 0 .56  .6 0 0 0 .56  .6 0 0 0 .54  0 0 0 0 1" result="pooling"/>
  <feBlend in="washed" in2="pooling" mode="multiply" result="pooledEverywhere"/>
  <feComposite in="pooledEverywhere" in2="brushed" operator="in" result="pooled"/>
  <feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="1" seed="5" result="fibres"/>
  <feColorMatrix in="fibres" values="0 0 0 0 .24  0 0 0 0 .2  0 0 0 0 .14  .6 0 0 0 -.16" result="grain"/>
  <feComposite in="grain" in2="pooled" operator="atop" result="papered"/>
  <feColorMatrix in="brushed" values="0 0 0 0 .1  0 0 0 0 .09  0 0 0 0 .08  -1.2 -2.36 -.44 1.25 0" result="lines"/>
  <feGaussianBlur in="lines" stdDeviation=".7" result="ink"/>
  <feGaussianBlur in="pooled" stdDeviation="3" result="bleed"/>
  <feColorMatrix in="bleed" values="1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 .45 0" result="halo"/>
  <feMerge><feMergeNode in="halo"/><feMergeNode in="papered"/><feMergeNode in="ink"/></feMerge>
</filter>"""


def brushed(name, figure):
    body = (
        f'{INKWASH}<ellipse cx="220" cy="500" rx="150" ry="16" fill="#1d1a17" opacity=".28" filter="url(#soft)"/>'
        f'<image href="baked:{figure}" width="{WIDTH}" height="{HEIGHT}" filter="url(#inkwash)"/>'
    )
    return art.Picture(name, WIDTH, HEIGHT, body)


def pictures():
    heroes = {row["id"]: row for row in art.table("roles")}
    for choice in art.table("ChooseHero"):
        yield brushed(f"login/figure_{choice['id']}", heroes[choice["tid"]]["pic"])
