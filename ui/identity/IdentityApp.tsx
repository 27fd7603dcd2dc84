import { useRef } from 'react';
import Header from './components/Header';
import LeftPanel from './components/LeftPanel';
import RightPanel from './components/RightPanel';
import Stage from './components/Stage';
import { useIdentity } from './useIdentity';

export interface IdentityAppProps {
  onDecoration: () => void;
  onWedding: () => void;
}

export default function IdentityApp({ onDecoration, onWedding }: IdentityAppProps) {
  const identity = useIdentity();
  const picker = useRef<HTMLInputElement>(null);
  const openPicker = () => picker.current?.click();

  return (
    <div className="identity-app">
      <Header identity={identity} onDecoration={onDecoration} onWedding={onWedding} />
      <div className="identity-workspace">
        <LeftPanel identity={identity} openPicker={openPicker} />
        <Stage identity={identity} openPicker={openPicker} />
        <RightPanel identity={identity} />
      </div>
      <input
        ref={picker}
        type="file"
        accept="image/*"
        hidden
        onChange={(e) => {
          const file = e.target.files?.[0];
          // Emptied so that choosing the same file again is a new choice.
          e.target.value = '';
          if (file) void identity.importIdPhoto(file);
        }}
      />
    </div>
  );
}
