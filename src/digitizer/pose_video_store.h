// Proposals as landmark frames, and storing the proposals of a video run in the workbook the
// way "決定＆保存" stores a measured frame: the proposal becomes the working frame and the
// facing, MeasurePosture fills the posture, and the main window recalculates and stores the
// set under the frame's name.
#pragma once

#include "digitizer/pose_video.h"
#include "digitizer/posture_frame.h"
#include "main_window/main_controller.h"
#include "workbook/file_result.h"

namespace lumbatec {

PostureFrame ProposedFrame(const LandmarkProposal& proposal);
Facing ProposedFacing(const LandmarkProposal& proposal);

// How many sets of the workbook carry the name of a frame of the range (asked about once
// before a run).
int CountFrameSets(const ParameterList& list, const PoseFrameRange& range);

// What becomes of a set whose name a frame of the run already has.
enum class ExistingFrameSets { Overwrite, Keep };

// Stores the frame's proposal as its set, measured at the camera angle: true when stored;
// false for a frame without a proposal or one whose set is kept, which change nothing; the
// message when the proposal cannot be measured or measures a posture the model cannot take.
Result<bool> StoreProposedFrame(MainController& main, const ProposedVideoFrame& frame,
                                float cameraAngle, ExistingFrameSets existing);

}  // namespace lumbatec
