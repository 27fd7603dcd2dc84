import { describe, expect, it } from 'vitest';
import { handleShortcutKey, isFieldTarget, shortcutAction, type ShortcutAction } from './shortcuts';

const key = (k: string, mods: string = '') => ({
  key: k,
  ctrlKey: mods.includes('ctrl'),
  metaKey: mods.includes('cmd'),
  shiftKey: mods.includes('shift'),
});

describe('shortcut table', () => {
  it.each<[string, string, boolean, ShortcutAction | null]>([
    ['z', 'ctrl', false, 'undo'],
    ['Z', 'ctrl', false, 'undo'],
    ['z', 'cmd', false, 'undo'],
    ['Z', 'ctrl shift', false, 'redo'],
    ['z', 'cmd shift', false, 'redo'],
    ['y', 'ctrl', false, 'redo'],
    ['Y', 'cmd', false, 'redo'],
    ['y', 'ctrl shift', false, 'redo'],
    ['z', '', false, null],
    ['z', 'shift', false, null],
    ['Delete', '', true, 'remove'],
    ['Backspace', '', true, 'remove'],
    ['Delete', '', false, null],
    ['Backspace', '', false, null],
    ['Escape', '', false, 'escape'],
    ['Escape', '', true, 'escape'],
    ['a', 'ctrl', true, null],
    ['Enter', '', true, null],
  ])('%s with [%s], selection %s → %s', (k, mods, selected, action) => {
    expect(shortcutAction(key(k, mods), selected)).toBe(action);
  });
});

describe('the key handler', () => {
  function press(k: string, mods: string, target: unknown, selected = true) {
    const log: string[] = [];
    let prevented = false;
    const action = handleShortcutKey(
      { ...key(k, mods), target: target as EventTarget, preventDefault: () => (prevented = true) },
      {
        hasSelection: () => selected,
        undo: () => log.push('undo'),
        redo: () => log.push('redo'),
        removeSelected: () => log.push('remove'),
        escape: () => log.push('escape'),
      },
    );
    return { action, log, prevented };
  }

  it.each([
    ['a text field', { tagName: 'INPUT' }],
    ['a slider or a colour field (inputs as well)', { tagName: 'input' }],
    ['a text area', { tagName: 'TEXTAREA' }],
    ['a list', { tagName: 'SELECT' }],
    ['an editable element', { tagName: 'DIV', isContentEditable: true }],
  ])('leaves keys typed in %s to the field', (_name, target) => {
    expect(isFieldTarget(target as unknown as EventTarget)).toBe(true);
    expect(press('z', 'ctrl', target)).toEqual({ action: null, log: [], prevented: false });
    expect(press('Backspace', '', target).log).toEqual([]);
  });

  it.each<[string, string, boolean, string[], boolean]>([
    ['z', 'ctrl', true, ['undo'], true],
    ['Z', 'ctrl shift', true, ['redo'], true],
    ['Delete', '', true, ['remove'], true],
    ['Backspace', '', false, [], false],
    ['Escape', '', true, ['escape'], false],
  ])('on the page: %s [%s] runs %j, prevented %s', (k, mods, selected, log, prevented) => {
    const r = press(k, mods, { tagName: 'CANVAS' }, selected);
    expect([r.log, r.prevented]).toEqual([log, prevented]);
  });

  it('acts on keys from the window itself', () => {
    expect(press('y', 'ctrl', null).log).toEqual(['redo']);
  });
});
