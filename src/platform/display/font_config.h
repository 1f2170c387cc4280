#pragma once

namespace bw {

// The fonts that texts are set in, and which of them draws what: Quicksand, Noto for the other scripts, Noto CJK in
// the forms of the game's language, and colour emoji. Only these, so that what the game draws does not depend on the
// fonts that a player happens to have installed. The directories are those of the Debian packages fonts-quicksand,
// fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji.
inline constexpr const char* kFontConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/quicksand</dir>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>

  <!-- Of Noto, the styles that those packages install. Packages of more weights and widths put theirs in the same
       folders, and a name in another script would then be drawn in whichever of them fontconfig liked best. -->
  <selectfont>
    <rejectfont>
      <glob>/usr/share/fonts/truetype/noto/*</glob>
      <glob>/usr/share/fonts/opentype/noto/*</glob>
    </rejectfont>
    <acceptfont>
      <glob>/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf</glob>
      <glob>/usr/share/fonts/truetype/noto/*-Regular.ttf</glob>
      <glob>/usr/share/fonts/truetype/noto/*-Bold.ttf</glob>
      <glob>/usr/share/fonts/truetype/noto/*-Italic.ttf</glob>
      <glob>/usr/share/fonts/truetype/noto/*-BoldItalic.ttf</glob>
      <glob>/usr/share/fonts/opentype/noto/*-Regular.ttc</glob>
      <glob>/usr/share/fonts/opentype/noto/*-Bold.ttc</glob>
    </acceptfont>
  </selectfont>

  <!-- Chinese characters in the regional forms of the language that the text is shaped in. -->
  <match target="pattern">
    <test name="lang" compare="contains"><string>ja</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Noto Sans CJK JP</string></edit>
  </match>
  <match target="pattern">
    <test name="lang" compare="contains"><string>ko</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Noto Sans CJK KR</string></edit>
  </match>
  <match target="pattern">
    <test name="lang"><string>zh-tw</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Noto Sans CJK TC</string></edit>
  </match>
  <match target="pattern">
    <test name="lang"><string>zh-hk</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Noto Sans CJK HK</string></edit>
  </match>

  <!-- Elsewhere the simplified forms, as in mainland China; emoji in colour. -->
  <alias binding="strong">
    <family>sans-serif</family>
    <prefer>
      <family>Noto Sans</family>
      <family>Noto Sans CJK SC</family>
      <family>Noto Color Emoji</family>
    </prefer>
  </alias>

  <!-- The emoji are pictures of one size within a font without outlines: they are scaled to the size asked for. -->
  <match target="font">
    <edit name="embeddedbitmap" mode="assign"><bool>true</bool></edit>
  </match>
  <match target="font">
    <test name="outline"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline"><bool>false</bool></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix>
          <name>pixelsizefixupfactor</name><double>0</double>
          <double>0</double><name>pixelsizefixupfactor</name>
        </matrix>
      </times>
    </edit>
    <edit name="size" mode="assign">
      <divide><name>size</name><name>pixelsizefixupfactor</name></divide>
    </edit>
  </match>
</fontconfig>
)";

}  // namespace bw
