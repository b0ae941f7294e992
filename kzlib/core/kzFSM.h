#pragma once

// A state machine over an enumeration: counts the time spent in the current state and calls a
// hook when a state begins, on each update and when it ends.
template <typename T>
class kzFSM {
public:
    virtual ~kzFSM() = default;

    virtual void BeginState(T) {}
    virtual void UpdateState(T, float) {}
    virtual void EndState(T) {}

    // Runs the hooks and restarts the time even when state is the current one.
    void ChangeState(T state) {
        EndState(m_state);
        m_previousState = m_state;
        m_state = state;
        m_timeInState = 0.0f;
        BeginState(state);
    }

    void Update(float dt) {
        m_timeInState += dt;
        UpdateState(m_state, dt);
    }

    T GetState() const { return m_state; }
    T GetPreviousState() const { return m_previousState; }
    float GetTimeInState() const { return m_timeInState; }

private:
    float m_timeInState = 0.0f;
    T m_state = T(0);
    T m_previousState = T(0);
};
