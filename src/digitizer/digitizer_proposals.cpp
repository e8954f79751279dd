// "自動推定": the landmarks the pose model proposes become the working frame.
#include "digitizer/digitizer_controller.h"

namespace lumbatec {

void DigitizerController::OnLandmarksProposed(const PostureFrame& frame, Facing facing,
                                              const std::array<bool, kLandmarkCount>& unsure) {
  SetFrame(frame);
  m_.settings.BaseFacing = FacingText(facing);
  proposed_ = frame;
  s_.unsure = unsure;
  DrawFrame();
}

}  // namespace lumbatec
