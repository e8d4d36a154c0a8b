#pragma once

// Everything a game component needs of the engine core.
#include "platform/core/Checked.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Coroutine.h"
#include "platform/core/DateTime.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Random.h"
#include "platform/core/RunTrace.h"
#include "platform/core/ScriptError.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
