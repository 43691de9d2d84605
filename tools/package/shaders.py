"""The five tint programs, which differ only in two colours."""

VERTEX = """\
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
}
"""

FRAGMENT = """\
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

// A filter alone would not show on a dark plate or button, so dark colours glow as well.
const vec3 kFilter = vec3{filter};
const vec3 kGlow = vec3{glow};
const float kMipmapBias = -0.6;

void main() {{
    vec4 color = v_color * texture2D(u_texture, v_texCoord, kMipmapBias);
    float darkness = color.a - max(color.r, max(color.g, color.b));
    gl_FragColor = vec4(color.rgb * kFilter + darkness * kGlow, color.a);
}}
"""

# Filter and glow. The grey is light because the player's hand wears it between turns.
TINTS = {
    "Green": ((0.66, 1.0, 0.68), (0.02, 0.36, 0.08)),
    "Blue": ((0.6, 0.8, 1.0), (0.0, 0.14, 0.42)),
    "Red": ((1.0, 0.7, 0.68), (0.12, 0.0, 0.0)),
    "Grey": ((0.79, 0.8, 0.83), (0.02, 0.02, 0.02)),
    "Yellow": ((1.0, 0.92, 0.45), (0.1, 0.08, 0.0)),
}


def make(folder):
    for name, (colour_filter, glow) in TINTS.items():
        program = folder / f"Shader_PositionTexture_{name}"
        program.with_suffix(".vert").write_text(VERTEX)
        program.with_suffix(".frag").write_text(FRAGMENT.format(filter=colour_filter, glow=glow))
