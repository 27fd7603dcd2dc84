import { useCallback, useLayoutEffect, useState } from 'react';
import DecorationApp from '../decoration/DecorationApp';
import IdentityApp from '../identity/IdentityApp';
import WeddingApp from '../wedding/WeddingApp';
import { applyTheme, readStoredTheme, toggledTheme, type Theme } from './theme';

export type Mode = 'decoration' | 'identite' | 'mariage';

const shown = (visible: boolean) => ({ display: visible ? 'block' : 'none' });

function storage(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

export default function App() {
  const [mode, setMode] = useState<Mode>('decoration');
  const [theme, setTheme] = useState<Theme>(() => readStoredTheme(storage()));

  // Before the first paint: a dark start must never show a light frame.
  useLayoutEffect(() => {
    applyTheme(theme, document.documentElement, storage());
  }, [theme]);

  const toggleTheme = useCallback(() => setTheme(toggledTheme), []);
  const switchMode = useCallback((next: Mode) => setMode(next), []);
  const toDecoration = useCallback(() => switchMode('decoration'), [switchMode]);
  const toIdentity = useCallback(() => switchMode('identite'), [switchMode]);
  const toWedding = useCallback(() => switchMode('mariage'), [switchMode]);

  return (
    <>
      <div style={shown(mode === 'decoration')}>
        <DecorationApp
          active={mode === 'decoration'}
          theme={theme}
          onTheme={toggleTheme}
          onIdentity={toIdentity}
          onWedding={toWedding}
        />
      </div>
      <div style={shown(mode === 'identite')}>
        <IdentityApp onDecoration={toDecoration} onWedding={toWedding} />
      </div>
      <div style={shown(mode === 'mariage')}>
        <WeddingApp active={mode === 'mariage'} onDecoration={toDecoration} onIdentity={toIdentity} />
      </div>
    </>
  );
}
