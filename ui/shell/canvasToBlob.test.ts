import { describe, expect, it } from 'vitest';
import { canvasToBlob } from './canvasToBlob';

// Node has neither workers nor OffscreenCanvas, so these go the engine's main-thread way.
function fakeCanvas(answer: (type: string) => Blob | null) {
  const asked: { type: string; quality?: number }[] = [];
  const canvas = {
    width: 4,
    height: 4,
    toBlob(callback: (b: Blob | null) => void, type: string, quality?: number) {
      asked.push({ type, quality });
      setTimeout(() => callback(answer(type)));
    },
  } as unknown as HTMLCanvasElement;
  return { canvas, asked };
}

describe('canvasToBlob on the main thread', () => {
  it('passes 0.94 when no quality is given, and the caller’s quality otherwise', async () => {
    const { canvas, asked } = fakeCanvas((type) => new Blob([new Uint8Array(3)], { type }));
    expect((await canvasToBlob(canvas, 'image/jpeg')).type).toBe('image/jpeg');
    await canvasToBlob(canvas, 'image/jpeg', 0.5);
    expect(asked).toEqual([
      { type: 'image/jpeg', quality: 0.94 },
      { type: 'image/jpeg', quality: 0.5 },
    ]);
  });

  it.each([
    ['no blob', () => null],
    ['a blob of another type', () => new Blob([new Uint8Array(3)], { type: 'image/png' })],
  ])('rejects with "Export impossible" for %s', async (_name, answer) => {
    const { canvas } = fakeCanvas(answer);
    await expect(canvasToBlob(canvas, 'image/jpeg')).rejects.toThrow(new Error('Export impossible'));
  });
});
