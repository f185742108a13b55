// Animation: `Animator` plays controller assets (parameters, states, transitions, clip
// events, state hooks, layers); `StateHook` classes are attached to states by the name they
// are registered under in `StateHookRegistry`; `CrowdAnimationPlayer` is the light clip player
// of crowd enemies. `AnimationSystem` steps them once a frame, after routines.
//
// ---- Controller assets -------------------------------------------------------------------
// JSON under assets/Resources/Anim, loaded by resource path ("Anim/Boss122"):
//
//   {
//     "parameters": [
//       {"name": "Attack", "type": "Trigger"},
//       {"name": "Idle", "type": "Bool", "default": true},
//       {"name": "end", "type": "Int", "default": 0},
//       {"name": "blend", "type": "Float", "default": 0.5}
//     ],
//     "clips": {
//       "idle": {"length": 2.0, "loop": true},
//       "attack": {"length": 1.2, "events": [
//         {"time": 0.4, "function": "SphereHit"},
//         {"time": 0.6, "function": "PlayAudio", "string": "Boss_Attack"},
//         {"time": 1.1, "function": "AnimationResponseState", "int": -1}]}
//     },
//     "layers": [
//       {"name": "Base Layer", "default": "Idle",
//        "anyState": [{"to": "Death", "conditions": [{"param": "Death"}]}],
//        "states": [
//          {"name": "Idle", "clip": "idle",
//           "transitions": [{"to": "Attack", "conditions": [{"param": "Attack"}]}]},
//          {"name": "Attack", "clip": "attack", "speed": 1.5, "hooks": ["AttackEvent"],
//           "transitions": [{"to": "Idle", "exitTime": 1.0}]},
//          {"name": "Death"}
//        ]}
//     ]
//   }
//
// - Every section is optional: a file of "clips" alone serves the crowd player.
// - Parameters: "type" is "Float", "Int", "Bool" or "Trigger"; "default" (not for a trigger)
//   is false or 0 when left out.
// - Clips, by name: "length" in seconds (above 0), "loop" (false when left out), "events" at
//   a "time" in seconds within the clip calling "function" with at most one argument:
//   "int", "float" or "string".
// - Layers: index 0 is the base layer; "name" defaults to "Base Layer" / "Layer N";
//   "default" names the state the layer starts in (the first state when left out, "None"
//   for a layer that starts cleared). The name "None" is kept for a cleared layer.
// - States: "clip" (none: a still of one second), "speed" (1; 0 holds the state), "hooks"
//   (state hook class names), "transitions".
// - Transitions: "to" (a state of the same layer), "conditions", "exitTime" (normalised time
//   of the state being left; with conditions as well, both must hold); one of the two at
//   least. Any-state transitions take conditions only.
// - Conditions: {"param": name, "mode": m, "value": x}. "If" (the default): a bool is true
//   or a trigger is set; "IfNot": a bool is false; "Greater", "Less": an int or float against
//   "value"; "Equals", "NotEqual": an int against "value".
// - Unknown keys, unknown names and misfits are refused: the whole asset fails to load, and
//   the log names the field ("layers[0].states[1].transitions[0].to: no state ...").
//
// ---- One animator step --------------------------------------------------------------------
// Its time is the frame's game delta (real delta in `UnscaledTime` mode) times `Speed`; a
// state's clip time runs at the state's speed on top. Layers step in index order, each on
// its own; a cleared layer waits for Play.
// 1. At most one transition that holds now is taken: any-state transitions first (never to
//    the state already playing), then the state's own, each list in asset order. A
//    transition with an exit time holds once the state's normalised time has reached it.
// 2. The state's time advances. Reaching the exit time of a transition whose conditions hold
//    leaves the state at that very moment; the next state plays the rest of the step (up to
//    8 such hops a step). Transitions are immediate: no blending.
// 3. The hooks' update runs for the state playing at the end of the step.
// - A transition taken consumes the triggers of its conditions; other triggers stay set
//   until a transition consumes them or ResetTrigger clears them.
// - Normalised time = state time / clip length, never wrapped: its whole part counts loops;
//   a clip that does not loop holds its last frame while the value grows past 1.
// - Clip events fire as the state's time passes their time, those at a state's start time
//   with its first advance; a looping clip fires them every loop; whatever lies after the
//   moment a state was left does not fire.
// - Hooks: enter when a state starts (a transition, Play, or the default state when the
//   controller is set), update once per step, exit when a transition, Play or "None" leaves
//   it. Destroying or switching off an animator calls no exit.
// - Play(state, layer, normalizedTime) switches at once (the state info reads the new state
//   before the next step). Without a time, a state already playing goes on; otherwise it
//   (re)starts at that time with exit and enter. "None" clears the layer (exit runs). An
//   unknown state or layer is logged and changes nothing.
// - Events and hook calls are queued while animators step and run after every animator has
//   stepped, animator by animator in creation order, each in the order they happened. An
//   event calls the method on each behaviour of the animator's object that lists it
//   (GameObject::SendMessage); one that throws is logged and the rest go on, as does a hook
//   that throws. Calls queued by that code (Play in a hook) run in the same pass.
// - Hook calls that Play or SetController queue outside that pass run in the next one.
// - An animator steps while active and enabled, from its Start on (so one made during a
//   frame first steps in the next); calls queued while it is off are dropped. State and
//   parameters persist while it is off.
// - An unknown parameter or one of another type is logged once per animator and name, and an
//   event without a receiver once per animator and method name.
//
// ---- Crowd animation player ---------------------------------------------------------------
// Plays one clip of an asset's "clips" on game time times its speed: a looping clip wraps,
// another stops at its end. No events.
#pragma once

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/crowd_animation_player.h"
#include "engine/anim/state_hook.h"
#include "engine/anim/state_hook_registry.h"
