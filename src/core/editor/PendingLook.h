#pragma once
// Temporary until the bound edit's interfaces land.
namespace tv {
enum TSelType { stNormal, stDisabled, stHotTrack, stFocused };
}
