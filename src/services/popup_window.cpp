/*
 * Plays each opening and closing as one tween sequence, with state_ naming the phase and running_
 * holding the sequence. Open and Close build the sequence and hand it to Run; its completion
 * reaches Ended, which moves the state on and raises the event. Finish forces that end early, so a
 * reversed request starts from a settled state.
 */
#include "services/popup_window.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

engine::Sequence PopupWindow::Steps(const std::vector<Step>& steps) {
    engine::Sequence chain = engine::Tweens::MakeSequence();
    for (const Step& s : steps)
        chain.Append(engine::Tweens::Scale(window->GetTransform(), s.scale, s.seconds));
    return chain;
}

void PopupWindow::Finish() {
    // A copy, because completing the sequence runs Ended, which resets running_ while the kill is
    // still in progress.
    engine::Sequence running = running_;
    if (running.IsActive()) {
        running.Kill(true);
        return;
    }
    // Killed from outside (someone killed the window's tweens): end where it was going.
    if (state_ == State::Closing) {
        if (window) window->SetActive(false);
        if (mask) mask->GetGameObject()->SetActive(false);
    }
    Ended();
}

void PopupWindow::Run(engine::Sequence seq, State state) {
    engine::Ref<PopupWindow> self(this);
    seq.OnComplete([self] {
        if (self) self->Ended();
    });
    seq.SetTarget(this);
    state_ = state;
    running_ = seq;
}

void PopupWindow::Ended() {
    // The sequence is cleared and the state set before the event is raised, so a handler may call
    // Open or Close at once without its new sequence being wiped afterwards.
    running_ = {};
    if (state_ == State::Opening) {
        state_ = State::Open;
        onOpened_.Invoke();
    } else if (state_ == State::Closing) {
        state_ = State::Closed;
        onClosed_.Invoke();
    }
}

bool PopupWindow::Open(const std::function<void(engine::Sequence&)>& more) {
    // Busy without an active sequence means the tweens were killed before completing; unless that
    // is settled first, the state would stay stuck in its phase.
    if (IsBusy() && !running_.IsActive()) Finish();
    if (state_ == State::Opening || state_ == State::Open || !window) return false;
    if (state_ == State::Closing) Finish();
    // A handler of the finished closing may have opened the window already.
    if (state_ != State::Closed) return false;
    const float s = motion.startScale;
    window->GetTransform()->SetLocalScale({s, s, s});
    const bool fades = group && motion.fadeIn > 0;
    if (group) group->SetAlpha(fades ? 0.0f : 1.0f);
    window->SetActive(true);
    if (mask) {
        mask->SetColor(engine::Color(0, 0, 0, 0));
        mask->GetGameObject()->SetActive(true);
    }
    engine::Sequence seq = engine::Tweens::MakeSequence();
    seq.Append(Steps(motion.open));
    if (fades) seq.Join(engine::Tweens::Fade(group.Get(), 1, motion.fadeIn));
    if (mask) seq.Join(engine::Tweens::Fade(mask.Get(), motion.maskAlpha, motion.maskIn));
    if (more) more(seq);
    Run(seq, State::Opening);
    return true;
}

bool PopupWindow::Close() {
    if (IsBusy() && !running_.IsActive()) Finish();
    if (state_ == State::Closed || state_ == State::Closing || !window) return false;
    if (state_ == State::Opening) Finish();
    // An OnOpened handler run by Finish may already have started the closing.
    if (state_ != State::Open) return false;
    engine::Ref<engine::GameObject> shown = window;
    engine::Sequence body = engine::Tweens::MakeSequence();
    body.Append(Steps(motion.close));
    if (group && motion.fadeOut > 0)
        body.Join(engine::Tweens::Fade(group.Get(), 0, motion.fadeOut));
    // This hangs on the window's part alone, so a longer mask fade does not hold the window back:
    // with 0.3 s of steps, no group fade and a maskOut of 0.5 s, the window hides at 0.3 s and
    // OnClosed follows at 0.5 s.
    body.OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
    engine::Sequence seq = engine::Tweens::MakeSequence();
    seq.Append(body);
    if (mask) {
        engine::Ref<engine::GameObject> dim(mask->GetGameObject());
        seq.Join(engine::Tweens::Fade(mask.Get(), 0, motion.maskOut).OnComplete([dim] {
            if (dim) dim->SetActive(false);
        }));
    }
    Run(seq, State::Closing);
    return true;
}
