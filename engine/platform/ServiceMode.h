#pragma once

namespace engine {

// How a platform stand-in answers its next request (tests): Answer as the
// service would, Fail with an error, Cancel as the player closing its
// dialog, or Late: held until the test releases it.
enum class ServiceMode { Answer, Fail, Cancel, Late };

}  // namespace engine
