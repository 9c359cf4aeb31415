// Shader sources shared by more than one renderer of the front end.
#pragma once

namespace Frontend::ShaderSources {

// Positions, texture coordinates and a colour per vertex, projected by uViewProj: the batched
// quads of the interface and of the particles.
inline constexpr const char* kColoredVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

}  // namespace Frontend::ShaderSources
