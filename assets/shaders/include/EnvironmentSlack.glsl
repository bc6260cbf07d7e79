// The environment depth puts real surfaces back by more than their noise, so that what lies on them does not flicker.
#include "Common.glsl"

const float Slack = 0.03;  // metres
const float SlackPerMeter = 0.02;

// Where the depth buffer has a real surface that was measured so far ahead of the camera.
float WithSlack(float meters) { return meters * (1.0 + SlackPerMeter) + Slack; }

// The depth buffer's value for a point so far ahead of the camera.
float BufferDepth(float meters) {
    return clamp((_Projection[3][2] / meters - _Projection[2][2]) * 0.5 + 0.5, 0.0, 1.0);
}
