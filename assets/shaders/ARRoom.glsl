// The picture of a simulated room, whose light is baked into its colours.
#shader "AR Room"
#queue 1000
#include "include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceSurface(); }
#else
void main() { fragmentColor = vec4(SurfaceColor().rgb, 1.0); }
#endif
