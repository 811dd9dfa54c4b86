#pragma once

#include "game/battle/IObject.h"

// The least battle unit: set hit points and attack, and a damage entry that
// counts its hits and takes atk off.
class TestUnit : public IObject {
  public:
    double hp = 100;
    float atk = 1;
    int hits = 0;
    double HpCurrent() const override { return hp; }
    double HpMax() const override { return 100; }
    float DPS() const override { return atk; }
    bool IsDie() const override { return hp <= 0; }
    bool IsAttack() const override { return false; }
    void AutoDie() override { hp = 0; }
    void HP(float damage, ELEMENT, float, bool, float, HERO, int) override {
        ++hits;
        hp -= damage;
    }
};
