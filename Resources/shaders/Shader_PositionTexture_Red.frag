#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

// A filter alone would not show on a dark plate or button, so dark colours glow as well.
const vec3 kFilter = vec3(1.0, 0.7, 0.68);
const vec3 kGlow = vec3(0.12, 0.0, 0.0);
const float kMipmapBias = -0.6;

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord, kMipmapBias);
    float darkness = color.a - max(color.r, max(color.g, color.b));
    gl_FragColor = vec4(color.rgb * kFilter + darkness * kGlow, color.a);
}
